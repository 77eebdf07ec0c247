// Short look-ups and the verbose annotators built on them.
#include <cstring>

#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

namespace {

constexpr uint16_t message_limit = 50;  // of a message or an object's text
constexpr uint16_t room_limit = 40;     // of a room's description
constexpr uint16_t none = 0xFFFF;       // a value the code computes at play time

void annotation() { put_str("\t\t; "); }

void write_text(text_at t, uint16_t limit) { show_message_len(t.addr, t.length, limit); }

// What v_room wrote for each room number, to be written again in one copy
// the next time: a damaged game names rooms from millions of exits in no
// order, and which way the look-up goes (a room of the table, a carried or
// a missing one) is a branch no guess gets right. Kept, as the look-ups'
// texts are, while remembered_image() stays the same; the rooms from
// carried_room on share the last entry, as they share their text. A room
// past the last of the noted annotations is looked up every time.
struct noted_annotation {
  uint8_t size;
  char chars[4 + 64];  // "\t\t; " and the room's text at its limit
};
constexpr unsigned annotations_max = 1024;
noted_annotation annotations[annotations_max];  // from 1; 0 means none
unsigned annotations_used = 1;
unsigned annotations_image = 0;
uint16_t room_annotation[carried_room + 1];

// Writes room n's annotation and notes it, while there is room to.
__attribute__((noinline)) void note_annotation(uint16_t n, uint16_t &noted) {
  // With room for all of it made first, the annotation stays whole in the
  // buffer to be noted from there.
  size_t from = static_cast<size_t>(room_for(sizeof annotations[0].chars) - listing_buffer);
  annotation();
  short_roomdesc(n);
  size_t size = listing_used - from;
  bool whole = listing_used >= from && size <= sizeof annotations[0].chars;
  if (annotations_used == annotations_max || !whole) return;
  noted_annotation &a = annotations[annotations_used];
  memcpy(a.chars, listing_buffer + from, size);
  a.size = static_cast<uint8_t>(size);
  noted = static_cast<uint16_t>(annotations_used++);
}

void forget_annotations(unsigned image) {
  if (annotations_used > 1) memset(room_annotation, 0, sizeof room_annotation);
  annotations_used = 1;
  annotations_image = image;
}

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
  unsigned image = remembered_image();
  if (image == 0 || on_terminal) {
    annotation();
    short_roomdesc(n);
    return;
  }
  if (image != annotations_image) forget_annotations(image);
  uint16_t &noted = room_annotation[n < carried_room ? n : carried_room];
  if (noted != 0) {
    const noted_annotation &a = annotations[noted];
    put_first(a.chars, sizeof a.chars, a.size);
    return;
  }
  note_annotation(n, noted);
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
