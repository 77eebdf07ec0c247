// CPC and C64 picture code: a palette, then instructions until the record's
// length is used up. The length counts only the bytes after the header.
#include <array>
#include <cstdio>

#include "image/image.h"
#include "pictures/picture_table.h"
#include "pictures/pictures.h"
#include "varnox/varnox.h"

namespace {

using op = picture_opcode;

constexpr int c64_palette = 5;
constexpr int cpc_palette = 8;

// Opcodes missing here take no operands and are written as "OP%02x".
constexpr std::array<picture_opcode, 256> cpc_c64_ops = [] {
  std::array<picture_opcode, 256> t{};
  t[1] = {"LINE\t%d,%d %d,%d\n", 4, op::b1_to_b4};
  t[2] = {"ELLIPSE\t%d,%d %d,%d\n", 4, op::b1_to_b4};
  t[3] = {"FILL\t%d,%d\n", 2, op::b1_b2};
  t[4] = {"HMIRROR\n", 0, op::none};
  t[5] = {"VMIRROR\n", 0, op::none};
  t[6] = {"HFLIP\n", 0, op::none};
  t[7] = {"VFLIP\n", 0, op::none};
  t[8] = {"RECT\t%d,%d %d,%d\n", 4, op::b1_to_b4};
  t[9] = {"SHADE\t%d,%d\n", 2, op::b1_b2};
  t[10] = {"CALL\t%d\n", 2, op::word};
  t[11] = {"PLOT\t%d,%d\n", 2, op::b1_b2};
  for (int ink = 12; ink <= 15; ink++) t[ink] = {"INK\t%d\n", 0, op::ink_from_opcode};
  return t;
}();

// The length passed in covers palette and instructions, and addr must already be past the header.
// With length 12 on the C64, 5 palette bytes leave 7: a LINE takes 5, an INK 1 and an HMIRROR 1,
// which brings remaining to 0.
void show_body(uint16_t addr, int length, int palette) {
  fputs("      Palette: ", outfile);
  for (int i = 0; i < palette; i++) fprintf(outfile, "%02x ", peek1(addr++));
  putc('\n', outfile);
  // A length no greater than the palette gives no instructions, though the palette bytes are still
  // printed.
  for (int remaining = length - palette; remaining > 0;) {
    uint8_t opcode = peek1(addr++);
    uint8_t operands = write_picture_op(cpc_c64_ops.data(), opcode, addr);
    addr = static_cast<uint16_t>(addr + operands);
    // The opcode byte counts too, so even an instruction without operands brings the end nearer.
    // One that crosses the end takes remaining below 0, which also stops the loop.
    remaining -= 1 + operands;
  }
}

uint16_t next_record(uint16_t record, uint16_t length) {
  // The sum wraps at 16 bits. A record at 0x8000 of length 20 is followed by one at 0x8018.
  return static_cast<uint16_t>(record + 4 + length);
}

void show_c64_record(uint16_t record, uint16_t length) {
  show_gfx_c64(static_cast<uint16_t>(record + 4), length);
}

void show_cpc_record(uint16_t record, uint16_t length) {
  show_gfx_cpc(static_cast<uint16_t>(record + 4), length);
}

}  // namespace

void show_gfx_c64(uint16_t addr, int length) { show_body(addr, length, c64_palette); }
void show_gfx_cpc(uint16_t addr, int length) { show_body(addr, length, cpc_palette); }

void graphics_c64() { walk_pictures({next_record, show_c64_record}); }
void graphics_cpc() { walk_pictures({next_record, show_cpc_record}); }
