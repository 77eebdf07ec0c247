// The walks over the message, object and room tables and a room's exits.
#include "world/world.h"

uint16_t message_table() { return table_at(pfa->messages_ptr); }
uint16_t object_table() { return table_at(pfa->objects_ptr); }
uint16_t room_table() { return table_at(pfa->rooms_ptr); }

// A message is all text; an object's weight and starting room take 3 bytes.
const record_table message_records = {message_table, 0};
const record_table object_records = {object_table, 3};

bool record_walk::next(record &r) {
  if (ended_) return false;
  uint8_t n = peek1(at_);
  if (n == 0) return false;
  r = {at_, n, peek1(static_cast<uint16_t>(at_ + 1))};
  unsigned step = 2u + r.length;
  ended_ = !cover_.step(step) || r.length < fields_;
  at_ = static_cast<uint16_t>(at_ + step);
  return true;
}

bool room_walk::next(room_record &r) {
  if (ended_) return false;
  uint16_t n = peek2(at_);
  if (n == 0) return false;
  r = {at_, n, peek2(static_cast<uint16_t>(at_ + 2))};
  unsigned step = 4u + r.length;
  ended_ = !cover_.step(step) || r.length < room_fields;
  at_ = static_cast<uint16_t>(at_ + step);
  return true;
}

text_at room_description(uint16_t body, uint16_t length) {
  exit_walk exits(body, length);
  unsigned count = 0;
  for (room_exit e; exits.next(e);) count++;
  // One byte on from the list's end: past its 0, or past where the 0 would be.
  return {static_cast<uint16_t>(body + 2 + 3 * count + 1),
          static_cast<uint8_t>(length - 3 - 3 * count)};
}
