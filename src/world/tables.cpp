// The walks over the message, object and room tables and a room's exits.
#include "world/world.h"

uint16_t message_table() { return table_at(pfa->messages_ptr); }
uint16_t object_table() { return table_at(pfa->objects_ptr); }
uint16_t room_table() { return table_at(pfa->rooms_ptr); }

bool record_walk::next(record &r) {
  if (!seen_.first_visit(at_)) return false;
  uint8_t n = peek1(at_);
  if (n == 0) return false;
  r = {at_, n, peek1(static_cast<uint16_t>(at_ + 1))};
  at_ = static_cast<uint16_t>(at_ + 2 + r.length);
  return true;
}

bool room_walk::next(room_record &r) {
  if (!seen_.first_visit(at_)) return false;
  uint16_t n = peek2(at_);
  if (n == 0) return false;
  r = {at_, n, peek2(static_cast<uint16_t>(at_ + 2))};
  at_ = static_cast<uint16_t>(at_ + 4 + r.length);
  return true;
}

text_at room_description(uint16_t body, uint16_t length) {
  stride_walk exits;
  uint16_t e = static_cast<uint16_t>(body + 2);
  unsigned count = 0;
  while (exits.first_visit() && peek1(e) != 0) {
    e = static_cast<uint16_t>(e + 3);
    count++;
  }
  return {static_cast<uint16_t>(e + 1), static_cast<uint8_t>(length - 3 - 3 * count)};
}
