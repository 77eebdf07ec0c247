// Listing condition code: one instruction per line, with a model of the value
// stack so that verbose mode can name the rooms, objects, messages and words
// the code's values stand for.
#include <cstdlib>

#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

uint16_t stack[64];
uint16_t sp;

void push(uint16_t value) {
  if (sp > 63) return;
  stack[sp++] = value;
}

uint16_t pop() {
  if (sp == 0) return 0;
  return stack[--sp];
}

namespace {

constexpr uint16_t none = 0xFFFF;  // what ROOM, NO1, NO2, VBNO and CTR push

uint16_t compute(result kind, uint16_t t, uint16_t s) {
  switch (kind) {
    case result::s_and_t: return s & t;
    case result::s_or_t: return s | t;
    case result::not_t: return t == 0 ? 1 : 0;
    case result::s_xor_t: return s ^ t;
    case result::all_ones: return none;
    case result::zero: return 0;
    case result::one: return 1;
    case result::with_value: return 0x7FFF;
    case result::t_plus_s: return static_cast<uint16_t>(t + s);
    case result::t_minus_s: return static_cast<uint16_t>(t - s);
    case result::random_below_t: {
      // One draw from the never-seeded generator per RAND listed, so every
      // run over the same snapshot lists the same values.
      int r = rand();
      return t == 0 ? 0 : static_cast<uint16_t>(r % t);
    }
    case result::nothing: break;
  }
  return 0;
}

void annotate(names what, uint16_t value) {
  switch (what) {
    case names::room: v_room(value); break;
    case names::object: v_object(value); break;
    case names::message: v_message(value); break;
    case names::noun: v_word(noun_table(), value); break;
    case names::verb: v_word(verb_table(), value); break;
    case names::adverb: v_word(adverb_table(), value); break;
    case names::marker:
    case names::counter:
    case names::nothing: break;
  }
}

// One operation's line: its mnemonic, then what its values name.
void perform(int number) {
  const operation &op = operations[number];
  uint16_t t = op.pops >= 1 ? pop() : 0;
  uint16_t s = op.pops >= 2 ? pop() : 0;
  put_str(op.mnemonic);
  if (op.pushes != result::nothing) push(compute(op.pushes, t, s));
  if (op.first() != names::nothing) {
    annotate(op.first(), t);
    if (op.second() != names::nothing) {
      if (verbose) put_str("\n      \t");
      annotate(op.second(), s);
    }
  }
  put_char('\n');
  if (number == end_condition) put_char('\n');  // a condition ends with an empty line
}

// Lists the block the walk is over, to its end.
void list_block(instruction_walk &code) {
  sp = 0;
  bool first_of_condition = true;
  for (instruction i; code.next(i);) {
    if (first_of_condition) {
      put_hex(i.addr, 4);
      put_str(": ");
      first_of_condition = false;
    } else {
      put_str("      ");
    }
    if (i.push) {
      put_str("PUSH\t");
      put_decimal(i.value);
      put_char('\n');
      push(i.value);
      continue;
    }
    perform(i.op);
    if (i.op == end_condition) first_of_condition = true;
  }
  if (code.ended() == block_end::zero_byte) put_char('\n');
}

void condition_table(const char *heading, uint16_t table) {
  put_str(heading);
  showcond(table);
}

}  // namespace

uint16_t showcond(uint16_t addr) {
  instruction_walk code(addr);
  list_block(code);
  // addr itself for a block whose walk came back on itself: it has no end.
  return code.ended() == block_end::revisited ? addr : code.after();
}

void hpcs() { condition_table("High priority conditions:\n", hpcs_table()); }
void lpcs() { condition_table("Low priority conditions:\n", lpcs_table()); }

void lcs() {
  put_str("Local conditions:\n");
  local_walk entries;
  for (local_entry e; entries.next(e);) {
    out("%04x: Room %u", e.addr, e.room);
    v_room(e.room);
    put_char('\n');
    list_block(entries.code());
  }
}
