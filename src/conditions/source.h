// Conditions as GAC's own editor shows them: each condition of a code block
// read once into a small tree (the stack machine's values rebuilt as the
// expressions an author typed), with what it tests and names, and written
// back in GAC's source form:
//   IF ( VERB ( 1 ) AND RES? ( 1 ) ) MESS ( 3 ) WAIT END
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "conditions/conditions.h"

// One node of a condition: a PUSH's value, an operation and its operands, or
// an operand the stack did not hold (written "?").
struct cond_node {
  enum class kind : uint8_t { number, operation, missing };
  kind what;
  uint8_t op;      // the operation's number (operation nodes)
  uint16_t value;  // the value (number nodes)
  uint16_t addr;   // the instruction's address (missing: the one that wanted it)
  // The operands, as nodes of the same condition, each made before this one:
  // the one operand in arg[0]; of two, s (pushed first) in arg[0] and t in
  // arg[1]. -1 where there is none.
  int32_t arg[2];
};

// Something a condition's values name: a room, object, message or word.
struct mention {
  names kind;
  uint16_t number;
  bool tested;  // inside an IF's expression, not in an action
};

struct condition {
  uint16_t addr;  // of its first instruction
  std::vector<cond_node> nodes;
  // What its line shows, in order: its actions, then the values still on the
  // stack when it closed (the deepest first), then END when it has one.
  std::vector<int32_t> items;
  bool ended;        // closed by END, not by the block's end
  int32_t test;      // the expression of its first IF, or -1
  std::vector<mention> mentions;  // in the order of the instructions
};

// The conditions of one code block, in order, and how the block ended. A
// condition closed by the block's end is kept only when it shows an item.
struct block_conditions {
  std::vector<condition> conditions;
  block_end end;
  uint16_t after;  // the address after the byte that ended the block
};

block_conditions read_block(uint16_t addr);

// The condition's items in source form, each followed by one space. A right
// operand that is itself a two-operand value is bracketed, "s AND ( t )", as
// the byte code groups it; `flat` leaves those brackets out, as GAC's editor
// did.
std::string source_text(const condition &c, bool flat);
