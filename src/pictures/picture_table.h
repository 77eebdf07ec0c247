// The walk over the picture table that all three machines share. Internal to
// the pictures subsystem.
#pragma once

#include <cstdint>

struct picture_walk {
  // Where the next record starts, from a record's address and stored length.
  uint16_t (*next)(uint16_t record, uint16_t length);
  // Lists one record's code, given the record's address and stored length.
  void (*show)(uint16_t record, uint16_t length);
};

// Lists every record, each under its header line, until a record numbered 0,
// one whose length is 4 or less, or a record the walk has already listed.
void walk_pictures(const picture_walk &how);

// One instruction set: the line each opcode writes and its operand bytes.
struct picture_opcode {
  const char *text;  // a printf format; null: written as "OP%02x"
  uint8_t operands;  // bytes after the opcode
  enum values : uint8_t { none, b1, b1_b2, b1_to_b4, word, ink_from_opcode } shows;
};

// Writes one instruction's line from its table and returns the number of
// operand bytes it took.
uint8_t write_picture_op(const picture_opcode *table, uint8_t opcode, uint16_t operands);
