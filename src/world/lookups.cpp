// Short look-ups and the verbose annotators built on them.
#include <cstdio>

#include "image/image.h"
#include "text/text.h"
#include "varnox/varnox.h"
#include "world/rooms.h"
#include "world/world.h"

namespace {

constexpr uint16_t message_limit = 50;  // of a message or an object's text
constexpr uint16_t room_limit = 40;     // of a room's description
constexpr uint16_t carried = 0x7F00;    // room numbers from here on: carried
constexpr uint16_t none = 0xFFFF;       // a value the code computes at play time

void annotation() { fputs("\t\t; ", outfile); }

}  // namespace

void short_message(uint16_t n) {
  walk records;
  for (uint16_t r = table_at(pfa->messages_ptr); records.first_visit(r);) {
    uint8_t k = peek1(r);
    if (k == 0) return;
    uint8_t len = peek1(static_cast<uint16_t>(r + 1));
    if (k == n) {
      show_message_len(static_cast<uint16_t>(r + 2), len, message_limit);
      return;
    }
    r = static_cast<uint16_t>(r + 2 + len);
  }
}

void short_object(uint16_t n) {
  walk records;
  for (uint16_t p = table_at(pfa->objects_ptr); records.first_visit(p);) {
    uint8_t k = peek1(p);
    if (k == 0) return;
    uint8_t len = peek1(static_cast<uint16_t>(p + 1));
    if (k == n) {
      show_message_len(static_cast<uint16_t>(p + 5), static_cast<uint8_t>(len - 3),
                       message_limit);
      return;
    }
    p = static_cast<uint16_t>(p + 2 + len);
  }
}

void short_roomdesc(uint16_t n) {
  if (n == 0) {
    fputs("<nowhere>", outfile);
    return;
  }
  if (n >= carried) {
    fputs("<carried>", outfile);
    return;
  }
  walk records;
  for (uint16_t p = table_at(pfa->rooms_ptr); records.first_visit(p);) {
    uint16_t k = peek2(p);
    if (k == 0) break;
    uint16_t len = peek2(static_cast<uint16_t>(p + 2));
    if (k == n) {
      room_text d = room_description(static_cast<uint16_t>(p + 4), len);
      show_message_len(d.addr, d.length, room_limit);
      return;
    }
    p = static_cast<uint16_t>(p + 4 + len);
  }
  fputs("<unknown>", outfile);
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
  print_word(table, static_cast<uint8_t>(n & 0xFF));
}
