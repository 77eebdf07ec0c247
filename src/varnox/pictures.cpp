// The picture section: each record of the picture table under its header
// line, its code one instruction a line in the loaded machine's encoding.
#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

namespace {

// An operand: the character that goes before it, then its value in decimal.
void operand(char before, unsigned value) {
  put_char(before);
  put_decimal(value);
}

// Writes one instruction's line and returns the number of operand bytes it took.
uint8_t write_op(const std::array<picture_opcode, 256> &table, uint8_t opcode, uint16_t at) {
  const picture_opcode &op = table[opcode];
  auto b = [at](int i) { return peek1(static_cast<uint16_t>(at + i)); };
  put_str("      ");
  if (op.name == nullptr) {
    put_str("OP");
    put_hex(opcode, 2);
    put_char('\n');
    return 0;
  }
  put_str(op.name);
  switch (op.shows) {
    case picture_opcode::none: break;
    case picture_opcode::b1: operand('\t', b(0)); break;
    case picture_opcode::b1_b2:
      operand('\t', b(0));
      operand(',', b(1));
      break;
    case picture_opcode::b1_to_b4:
      operand('\t', b(0));
      operand(',', b(1));
      operand(' ', b(2));
      operand(',', b(3));
      break;
    case picture_opcode::word: operand('\t', b(0) + 256u * b(1)); break;
    case picture_opcode::ink_from_opcode: operand('\t', opcode - 12u); break;
  }
  put_char('\n');
  return op.operands;
}

void show_body(uint16_t addr, int length, int palette) {
  put_str("      Palette: ");
  for (int i = 0; i < palette; i++) {
    put_hex(peek1(addr++), 2);
    put_char(' ');
  }
  put_char('\n');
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
    out("%04x: Graphics %u (length %u):\n", r.addr, r.number, r.length);
    show(r);
  }
}

}  // namespace

void show_gfx_spectrum(uint16_t addr) {
  uint8_t count = peek1(addr++);
  out("      %d instructions:\n", count);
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
