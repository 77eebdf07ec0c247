// Spectrum picture code: an instruction count, then that many instructions.
// The record's length counts its whole record, header included.
#include <array>
#include <cstdio>

#include "image/image.h"
#include "pictures/picture_table.h"
#include "pictures/pictures.h"
#include "varnox/varnox.h"

namespace {

using op = picture_opcode;

// Opcodes missing here take no operands and are written as "OP%02x".
constexpr std::array<picture_opcode, 256> spectrum_ops = [] {
  std::array<picture_opcode, 256> t{};
  t[1] = {"BORDER\t%d\n", 1, op::b1};
  t[2] = {"PLOT\t%d,%d\n", 2, op::b1_b2};
  t[3] = {"ELLIPSE\t%d,%d %d,%d\n", 4, op::b1_to_b4};
  t[4] = {"FILL\t%d,%d\n", 2, op::b1_b2};
  t[5] = {"BGFILL\t%d,%d\n", 2, op::b1_b2};
  t[6] = {"SHADE\t%d,%d\n", 2, op::b1_b2};
  t[7] = {"CALL\t%d\n", 2, op::word};
  t[8] = {"RECT\t%d,%d %d,%d\n", 4, op::b1_to_b4};
  t[9] = {"LINE\t%d,%d %d,%d\n", 4, op::b1_to_b4};
  t[16] = {"INK\t%d\n", 1, op::b1};
  t[17] = {"PAPER\t%d\n", 1, op::b1};
  t[18] = {"BRIGHT\t%d\n", 1, op::b1};
  t[19] = {"FLASH\t%d\n", 1, op::b1};
  return t;
}();

uint16_t next_record(uint16_t record, uint16_t length) {
  return static_cast<uint16_t>(record + length);
}

void show_record(uint16_t record, uint16_t) {
  show_gfx_spectrum(static_cast<uint16_t>(record + 4));
}

}  // namespace

void show_gfx_spectrum(uint16_t addr) {
  uint8_t count = peek1(addr++);
  fprintf(outfile, "      %d instructions:\n", count);
  for (int i = 0; i < count; i++) {
    uint8_t opcode = peek1(addr++);
    addr = static_cast<uint16_t>(addr + write_picture_op(spectrum_ops.data(), opcode, addr));
  }
}

void graphics_spectrum() { walk_pictures({next_record, show_record}); }
