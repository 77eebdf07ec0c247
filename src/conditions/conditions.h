// The condition code: GAC's stack-machine byte code in the high-priority,
// local and low-priority tables. The operations as data, and the walks over
// a code block's instructions and over the local table's entries.
#pragma once

#include <cstdint>
#include <optional>

#include "image/image.h"

// What an operation's value names, for an annotation or a cross-reference.
enum class names : uint8_t { nothing, room, object, message, noun, verb, adverb, marker, counter };

// How an operation uses a value that names something: it tests it (reads
// it: AT, CARR, SET?, CTR, VERB), changes it (SET, INCR, GOTO, GET, TO) or
// writes it out (MESS, DESC, LIST).
enum class use : uint8_t { tested, changed, written };
struct operand_use {
  names what = names::nothing;
  use how = use::tested;
};

// What an operation leaves on the listing's model of the stack, from t
// (popped first) and s.
enum class result : uint8_t {
  nothing, s_and_t, s_or_t, not_t, s_xor_t, all_ones, zero, one, with_value,
  t_plus_s, t_minus_s, random_below_t,
};

// What an operation is in GAC's own source form: a value (it leaves a result
// that another operation or IF takes) or an action (an item of the
// condition), with no operand, one written after it in brackets, or two
// written on either side of it; END closes a condition.
enum class form : uint8_t { value, action, end };

struct operation {
  const char *mnemonic;  // as the listing writes it
  uint8_t pops;          // the listing's model: 0, 1 (t) or 2 (t, then s)
  result pushes;
  bool ends_block;   // operation 0
  const char *gac_name;  // GAC's own name (operation 31 is AVAI there)
  form kind;
  uint8_t operands;      // GAC's arity: 0, 1 or 2
  // What each of GAC's operands names and how the operation uses it, as
  // GAC's engine runs it: the one operand in uses[0]; of two, s (written
  // first) in uses[0] and t in uses[1].
  operand_use uses[2];

  // What the listing annotates on the operation's line: the room, object,
  // message or word that t names, then s's (SWAP, TO, IN); markers and
  // counters are not annotated.
  names first() const { return annotated(operands == 2 ? uses[1].what : uses[0].what); }
  names second() const { return operands == 2 ? annotated(uses[0].what) : names::nothing; }

 private:
  static constexpr names annotated(names n) {
    return n == names::marker || n == names::counter ? names::nothing : n;
  }
};

extern const operation operations[64];


constexpr int end_condition = 63;  // END: the next instruction opens a condition

// The three tables' addresses.
uint16_t hpcs_table();
uint16_t lcs_table();
uint16_t lpcs_table();

// One instruction of a code block.
struct instruction {
  uint16_t addr;
  bool push;       // PUSH of `value`; otherwise operation `op`
  uint16_t value;  // 0 to 32767
  uint8_t op;      // 0 to 63
};

// How a block's walk ended.
enum class block_end : uint8_t {
  running,
  zero_byte,   // at a 0x00 byte (not handed out)
  operation0,  // after byte 0x40, operation 0 (handed out first)
  revisited,   // the walk came back to an instruction it had passed
};

// The instructions of the block at addr, in order. A 0x00 byte ends the
// block; so does operation 0, after it is handed out. A block whose walk
// comes back on itself ends there, before the instruction it revisits.
class instruction_walk {
 public:
  // A walk for play goes on past operation 0, as GAC's engine does: only
  // the 0x00 byte (or a revisit) ends the table.
  explicit instruction_walk(uint16_t addr, bool for_play = false)
      : at_(addr), for_play_(for_play) {}
  bool next(instruction &i);
  block_end ended() const { return end_; }
  // The address after the byte that ended the block.
  uint16_t after() const { return at_; }

 private:
  walk seen_;
  uint16_t at_;
  bool for_play_;
  block_end end_ = block_end::running;
};

// The local table: entries of a 16-bit room number and that room's block,
// ended by room number 0. Each entry's block follows its room number, and the
// next entry follows the byte that ended the block.
struct local_entry {
  uint16_t addr;  // of the room number
  uint16_t room;
  uint16_t code() const { return static_cast<uint16_t>(addr + 2); }
};

// The entries of the local table, in order, each with the walk over its
// block (code()), which the caller reads as far as it needs: the next step
// walks the rest of the block itself and goes on at the address after it.
// The table ends at room number 0, where its walk comes back to an address it
// has been at, and after a block whose walk came back on itself. The block's
// walk nests inside the table's and ends before the next one starts, so the
// walks a caller makes while it reads a block nest inside both. A walk for
// play ends each block at its 0x00 byte only, as instruction_walk does for
// play, so that a block holding byte 0x40 ends where the engine's run ends it.
class local_walk {
 public:
  explicit local_walk(bool for_play = false) : at_(lcs_table()), for_play_(for_play) {}
  bool next(local_entry &e);
  // The block of the entry last handed out, until the next step.
  instruction_walk &code() { return *code_; }

 private:
  walk seen_;
  uint16_t at_;
  bool for_play_;
  bool ended_ = false;
  std::optional<instruction_walk> code_;  // after seen_: made and ended inside it
};
