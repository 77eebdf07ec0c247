// The picture section: each record of the picture table under its header
// line, its code one instruction a line in the loaded machine's encoding.
#include "varnox/listing.h"
#include "varnox/varnox.h"

namespace {

// Writes one instruction's line and returns the number of operand bytes it took.
uint8_t write_op(const std::array<picture_opcode, 256> &table, uint8_t opcode, uint16_t at) {
  const picture_opcode &op = table[opcode];
  auto b = [at](int i) { return peek1(static_cast<uint16_t>(at + i)); };
  fputs("      ", outfile);
  if (op.name == nullptr) {
    fprintf(outfile, "OP%02x\n", opcode);
    return 0;
  }
  fputs(op.name, outfile);
  switch (op.shows) {
    case picture_opcode::none: break;
    case picture_opcode::b1: fprintf(outfile, "\t%d", b(0)); break;
    case picture_opcode::b1_b2: fprintf(outfile, "\t%d,%d", b(0), b(1)); break;
    case picture_opcode::b1_to_b4: fprintf(outfile, "\t%d,%d %d,%d", b(0), b(1), b(2), b(3)); break;
    case picture_opcode::word: fprintf(outfile, "\t%d", b(0) + 256 * b(1)); break;
    case picture_opcode::ink_from_opcode: fprintf(outfile, "\t%d", opcode - 12); break;
  }
  putc('\n', outfile);
  return op.operands;
}

void show_body(uint16_t addr, int length, int palette) {
  fputs("      Palette: ", outfile);
  for (int i = 0; i < palette; i++) fprintf(outfile, "%02x ", peek1(addr++));
  putc('\n', outfile);
  for (int remaining = length - palette; remaining > 0;) {
    uint8_t opcode = peek1(addr++);
    uint8_t operands = write_op(cpc_c64_opcodes, opcode, addr);
    addr = static_cast<uint16_t>(addr + operands);
    remaining -= 1 + operands;
  }
}

void list_pictures(void (*show)(const picture_record &r)) {
  picture_walk records;
  for (picture_record r; records.next(r);) {
    fprintf(outfile, "%04x: Graphics %u (length %u):\n", r.addr, r.number, r.length);
    show(r);
  }
}

}  // namespace

void show_gfx_spectrum(uint16_t addr) {
  uint8_t count = peek1(addr++);
  fprintf(outfile, "      %d instructions:\n", count);
  for (int i = 0; i < count; i++) {
    uint8_t opcode = peek1(addr++);
    addr = static_cast<uint16_t>(addr + write_op(spectrum_opcodes, opcode, addr));
  }
}

void show_gfx_c64(uint16_t addr, int length) { show_body(addr, length, c64_palette); }
void show_gfx_cpc(uint16_t addr, int length) { show_body(addr, length, cpc_palette); }

void graphics_spectrum() {
  list_pictures([](const picture_record &r) { show_gfx_spectrum(r.code()); });
}
void graphics_c64() {
  list_pictures([](const picture_record &r) { show_gfx_c64(r.code(), r.length); });
}
void graphics_cpc() {
  list_pictures([](const picture_record &r) { show_gfx_cpc(r.code(), r.length); });
}

void graphics() {
  switch (pfa->type) {
    case 0: graphics_spectrum(); break;
    case 1: graphics_c64(); break;
    case 2: graphics_cpc(); break;
  }
}
