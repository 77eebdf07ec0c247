// A Spectrum game's custom character set, written as a 768 x 8 XBM bitmap of
// the 96 glyphs for character codes 32 to 127, side by side.
#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

namespace {

constexpr int glyphs = 96;
constexpr int per_line = 12;

}  // namespace

uint8_t mirror(uint8_t b) {
  uint8_t r = 0;
  for (int i = 0; i < 8; i++) {
    r = static_cast<uint8_t>(r << 1 | (b & 1));
    b >>= 1;
  }
  return r;
}

void font() {
  uint16_t base;
  if (!custom_font(base)) return;
  out("%04x: Custom font:\n#define font_width 768\n#define font_height 8\n\n"
      "static char font_bits[] = {\n",
      base);
  int on_line = 0;
  for (int row = 0; row < 8; row++) {
    for (int k = 0; k < glyphs; k++) {
      put_str("0x");
      put_hex(mirror(peek1(static_cast<uint16_t>(base + 8 * k + row))), 2);
      if (++on_line == per_line) {
        on_line = 0;
        put_str(row == 7 && k == glyphs - 1 ? "};\n" : ",\n ");
      } else {
        put_str(", ");
      }
    }
  }
}
