// The picture table's records and the writing of one drawing instruction.
#include "pictures/picture_table.h"

#include <cstdio>

#include "image/image.h"
#include "pictures/pictures.h"
#include "varnox/varnox.h"

void walk_pictures(const picture_walk &how) {
  walk records;
  for (uint16_t p = table_at(pfa->graphics_ptr); records.first_visit(p);) {
    uint16_t number = peek2(p);
    if (number == 0) return;
    uint16_t length = peek2(static_cast<uint16_t>(p + 2));
    if (length <= 4) return;
    fprintf(outfile, "%04x: Graphics %u (length %u):\n", p, number, length);
    how.show(p, length);
    p = how.next(p, length);
  }
}

uint8_t write_picture_op(const picture_opcode *table, uint8_t opcode, uint16_t at) {
  const picture_opcode &op = table[opcode];
  auto b = [at](int i) { return peek1(static_cast<uint16_t>(at + i)); };
  fputs("      ", outfile);
  switch (op.shows) {
    case picture_opcode::none:
      if (op.text == nullptr)
        fprintf(outfile, "OP%02x\n", opcode);
      else
        fputs(op.text, outfile);
      break;
    case picture_opcode::b1: fprintf(outfile, op.text, b(0)); break;
    case picture_opcode::b1_b2: fprintf(outfile, op.text, b(0), b(1)); break;
    case picture_opcode::b1_to_b4: fprintf(outfile, op.text, b(0), b(1), b(2), b(3)); break;
    case picture_opcode::word: fprintf(outfile, op.text, b(0) + 256 * b(1)); break;
    case picture_opcode::ink_from_opcode: fprintf(outfile, op.text, opcode - 12); break;
  }
  return op.operands;
}

void graphics() {
  switch (pfa->type) {
    case 0: graphics_spectrum(); break;
    case 1: graphics_c64(); break;
    case 2: graphics_cpc(); break;
  }
}
