// Conditions as GAC's own editor shows them: each condition of a code block
// read in turn into a small tree (the stack machine's values rebuilt as the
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

// Something a condition's values name: a room, object, message, word,
// marker or counter, and how the operation that names it uses it, from the
// operation table.
struct mention {
  names kind;
  uint16_t number;  // 0 when computed
  bool tested;      // inside an IF's expression, not in an action
  use how;
  // Named by a value worked out in play (MESS ( CTR ( 3 ) ), GOTO ( ROOM )),
  // not by a number of the code: which one it is the code does not say.
  bool computed;
  uint8_t op;  // the operation that names it
};

struct condition {
  uint16_t addr;  // of its first instruction
  std::vector<cond_node> nodes;
  // What its line shows, in order: its actions, then the values still on the
  // stack when it closed (the deepest first), then END when it has one.
  std::vector<int32_t> items;
  bool ended;        // closed by END, not by the block's end
  int32_t test;      // the expression of its first IF, or -1
  // In the order of the instructions, each operation's operands in GAC's
  // order (s, then t); an operand the stack did not hold names nothing.
  std::vector<mention> mentions;
};

// Reads a code block's conditions one at a time from its instruction walk,
// each into the caller's condition, whose vectors are cleared and refilled.
// A reader and a condition kept from one block to the next take memory in
// proportion to the longest condition read, not to the blocks' lengths. A
// condition closed by the block's end is handed out only when it shows an
// item; how the block ended is the walk's.
class condition_reader {
 public:
  // The block's next condition, into c; false when the block has no more.
  bool next(instruction_walk &code, condition &c);

 private:
  void close(condition &c, bool ended);
  void find_mentions(condition &c);
  void mark_tested(const condition &c, int32_t root);

  // Kept from one condition to the next, for their storage: the values on
  // the stack, which nodes an IF tests, and the nodes still to mark.
  std::vector<int32_t> stack_;
  std::vector<bool> tested_;
  std::vector<int32_t> todo_;
};

// Conditions in source form, written into a text the writer keeps from one
// condition to the next. A right operand that is itself a two-operand value
// is bracketed, "s AND ( t )", as the byte code groups it; `flat` leaves
// those brackets out, as GAC's editor did.
class source_writer {
 public:
  // The condition's items in source form, each followed by one space; the
  // text holds until the next call.
  const std::string &text(const condition &c, bool flat);
  // One node of the condition (an operand, a test of an IF) in source form,
  // with no space after it; the text holds until the next call.
  const std::string &node_text(const condition &c, int32_t node, bool flat);

  // A number of the text that an operation names something by (MESS ( 3 ):
  // message 3; SET ( 6 ): marker 6), where it stands in the text, for a
  // program that links it.
  struct named_number {
    uint32_t begin, end;  // its digits, text_[begin, end)
    names kind;
    uint16_t value;
  };
  // The named numbers of the last text, in the order they stand in it.
  const std::vector<named_number> &named() const { return named_; }

 private:
  // A piece still to write: a node, or a text when node is -1.
  // A node's piece carries what its operation names by it.
  struct piece {
    int32_t node;
    const char *text;
    names kind = names::nothing;
  };
  void write_node(const condition &c, int32_t root, bool flat);

  std::string text_;
  std::vector<piece> todo_;
  std::vector<named_number> named_;
};
