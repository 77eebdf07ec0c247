// Short look-ups and the verbose annotators built on them.
#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

namespace {

constexpr uint16_t message_limit = 50;  // of a message or an object's text
constexpr uint16_t room_limit = 40;     // of a room's description
constexpr uint16_t none = 0xFFFF;       // a value the code computes at play time

void annotation() { put_str("\t\t; "); }

void write_text(text_at t, uint16_t limit) { show_message_len(t.addr, t.length, limit); }

}  // namespace

void short_message(uint16_t n) {
  record r;
  if (message_numbered(n, r)) write_text(message_text(r), message_limit);
}

void short_object(uint16_t n) {
  record r;
  if (object_numbered(n, r)) write_text(object_text(r), message_limit);
}

void short_roomdesc(uint16_t n) {
  if (n == 0) {
    put_str("<nowhere>");
    return;
  }
  if (n >= carried_room) {
    put_str("<carried>");
    return;
  }
  text_at d;
  if (room_text_numbered(n, d))
    write_text(d, room_limit);
  else
    put_str("<unknown>");
}

void v_room(uint16_t n) {
  if (!verbose || n == none) return;
  annotation();
  short_roomdesc(n);
}

void v_object(uint16_t n) {
  if (!verbose || n == none || n == 0) return;
  annotation();
  short_object(n);
}

void v_message(uint16_t n) {
  if (!verbose || n == none || n == 0) return;
  annotation();
  short_message(n);
}

void v_word(uint16_t table, uint16_t n) {
  if (!verbose || n == none) return;
  annotation();
  word_entry e;
  if (word_numbered(table, static_cast<uint8_t>(n & 0xFF), e)) write_token(find_token(e.token));
}
