// The picture table's records, the drawing instructions of each encoding, and
// the custom font's place.
#include <array>

#include "pictures/pictures.h"

bool picture_walk::next(picture_record &r) {
  if (ended_) return false;
  uint16_t number = peek2(at_);
  if (number == 0) return false;
  uint16_t length = peek2(static_cast<uint16_t>(at_ + 2));
  if (length <= 4) return false;
  r = {at_, number, length};
  // The next record follows the whole record on the Spectrum, the code after
  // the header on the CPC and C64.
  unsigned step = length + (pfa->type == 0 ? 0u : 4u);
  ended_ = !cover_.step(step);
  at_ = static_cast<uint16_t>(at_ + step);
  return true;
}

using op = picture_opcode;

// Opcodes missing here have no name and take no operands.
extern const std::array<picture_opcode, 256> spectrum_opcodes = [] {
  std::array<picture_opcode, 256> t{};
  t[1] = {"BORDER", 1, op::b1};
  t[2] = {"PLOT", 2, op::b1_b2};
  t[3] = {"ELLIPSE", 4, op::b1_to_b4};
  t[4] = {"FILL", 2, op::b1_b2};
  t[5] = {"BGFILL", 2, op::b1_b2};
  t[6] = {"SHADE", 2, op::b1_b2};
  t[7] = {"CALL", 2, op::word};
  t[8] = {"RECT", 4, op::b1_to_b4};
  t[9] = {"LINE", 4, op::b1_to_b4};
  t[16] = {"INK", 1, op::b1};
  t[17] = {"PAPER", 1, op::b1};
  t[18] = {"BRIGHT", 1, op::b1};
  t[19] = {"FLASH", 1, op::b1};
  return t;
}();

extern const std::array<picture_opcode, 256> cpc_c64_opcodes = [] {
  std::array<picture_opcode, 256> t{};
  t[1] = {"LINE", 4, op::b1_to_b4};
  t[2] = {"ELLIPSE", 4, op::b1_to_b4};
  t[3] = {"FILL", 2, op::b1_b2};
  t[4] = {"HMIRROR", 0, op::none};
  t[5] = {"VMIRROR", 0, op::none};
  t[6] = {"HFLIP", 0, op::none};
  t[7] = {"VFLIP", 0, op::none};
  t[8] = {"RECT", 4, op::b1_to_b4};
  t[9] = {"SHADE", 2, op::b1_b2};
  t[10] = {"CALL", 2, op::word};
  t[11] = {"PLOT", 2, op::b1_b2};
  for (int ink = 12; ink <= 15; ink++) t[ink] = {"INK", 0, op::ink_from_opcode};
  return t;
}();

bool custom_font(uint16_t &base) {
  constexpr uint16_t chars_var = 23606;      // CHARS: 256 below the character set
  constexpr uint16_t rom_font_end = 0x5AFF;  // a base at or below this is not custom
  base = static_cast<uint16_t>(peek2(chars_var) + 256);
  return base > rom_font_end;
}
