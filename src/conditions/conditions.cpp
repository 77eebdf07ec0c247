// Listing condition code: one instruction per line, with a model of the value
// stack so that verbose mode can name the rooms, objects, messages and words
// the code's values stand for.
#include "conditions/conditions.h"

#include <cstdio>
#include <cstdlib>

#include "conditions/operations.h"
#include "image/image.h"
#include "text/text.h"
#include "varnox/varnox.h"
#include "world/world.h"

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

constexpr int end_condition = 63;  // END: the next instruction opens a condition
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
    case names::nothing: break;
  }
}

void perform(int number) {
  const operation &op = operations[number];
  uint16_t t = op.pops >= 1 ? pop() : 0;
  uint16_t s = op.pops >= 2 ? pop() : 0;
  if (op.numbered)
    fprintf(outfile, op.text, number);
  else
    fputs(op.text, outfile);
  if (op.pushes != result::nothing) push(compute(op.pushes, t, s));
  if (op.first == names::nothing) return;
  annotate(op.first, t);
  if (op.second != names::nothing) {
    if (verbose) fputs("\n      \t", outfile);
    annotate(op.second, s);
  }
  putc('\n', outfile);
}

// Lists the block at a; sets `next` to the address after the byte that ended
// it. False when the block never ended: its walk came back on itself.
bool list_block(uint16_t a, uint16_t &next) {
  walk instructions;
  sp = 0;
  bool first_of_condition = true;
  for (;;) {
    if (!instructions.first_visit(a)) return false;
    uint8_t opcode = peek1(a);
    if (opcode == 0) {
      putc('\n', outfile);
      next = static_cast<uint16_t>(a + 1);
      return true;
    }
    if (first_of_condition) {
      fprintf(outfile, "%04x: ", a);
      first_of_condition = false;
    } else {
      fputs("      ", outfile);
    }
    if (opcode & 0x80) {
      uint16_t value = static_cast<uint16_t>((opcode & 0x7F) << 8 | peek1(static_cast<uint16_t>(a + 1)));
      fprintf(outfile, "PUSH\t%u\n", value);
      push(value);
      a = static_cast<uint16_t>(a + 2);
      continue;
    }
    a = static_cast<uint16_t>(a + 1);
    int number = opcode & 0x3F;
    perform(number);
    if (operations[number].ends_block) {
      next = a;
      return true;
    }
    if (number == end_condition) first_of_condition = true;
  }
}

void condition_table(const char *heading, uint16_t cell) {
  fputs(heading, outfile);
  showcond(table_at(cell));
}

}  // namespace

uint16_t showcond(uint16_t addr) {
  uint16_t next = addr;
  list_block(addr, next);
  return next;
}

void hpcs() { condition_table("High priority conditions:\n", pfa->hpcs_ptr); }
void lpcs() { condition_table("Low priority conditions:\n", pfa->lpcs_ptr); }

void lcs() {
  fputs("Local conditions:\n", outfile);
  walk entries;
  for (uint16_t p = table_at(pfa->lcs_ptr); entries.first_visit(p);) {
    uint16_t room = peek2(p);
    if (room == 0) return;
    fprintf(outfile, "%04x: Room %u", p, room);
    v_room(room);
    putc('\n', outfile);
    if (!list_block(static_cast<uint16_t>(p + 2), p)) return;
  }
}
