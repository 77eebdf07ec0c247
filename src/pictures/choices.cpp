// What GAC's picture model leaves open on each machine, each chosen here, in
// one place (the model itself, read from GAC's own renderer, is in
// drawing.cpp). Confidence and reasons are in varnox-draw(1).
#include "pictures/choices.h"

#include <algorithm>

extern const draw_bounds drawing_bounds = {
    8,        // CALLs nested: GAC sets no limit; real games nest two or three
    8192,     // instructions drawn per picture: a CPC picture fills at most its 64 KB
    1u << 22, // points painted: 256 fills of a whole 128 x 128 grid
};

namespace choice {

// The model's start: ink 3, shade (0, 2). On the Spectrum, BASIC's own
// defaults (black ink on white paper) and a solid fill pattern.
pen start_pen() {
  pen p{};
  if (pfa->type == 0) {
    p.ink = 0;
  } else {
    p.ink = 3;
  }
  reset_shade(p);
  return p;
}

void reset_shade(pen &p) {
  if (pfa->type == 0) {
    p.shade_a = p.shade_b = 0xFF;  // every filled point ink
  } else {
    p.shade_a = 0;
    p.shade_b = 2;
  }
}

// "end-at-unknown": as on the BBC, the first byte that is no operation ends
// a CPC or C64 picture before its stored length.
bool ends_picture(const picture_opcode &op) { return pfa->type != 0 && op.name == nullptr; }

// "cpc-palette": bytes 0-3 the firmware colours (0-26) of inks 0-3, a larger
// byte taken modulo 27; bytes 4-7 are not drawn. "c64-palette": byte 0 the
// VIC-II colour (low nibble) of ink 0, bytes 1-3 those of inks 1-3, byte 4
// the border.
uint8_t palette_colour(const std::array<uint8_t, 8> &palette, unsigned ink) {
  uint8_t b = palette[ink & 3];
  return pfa->type == 2 ? static_cast<uint8_t>(b % 27) : static_cast<uint8_t>(b & 0x0F);
}
uint8_t palette_border(const std::array<uint8_t, 8> &palette) {
  return pfa->type == 1 ? static_cast<uint8_t>(palette[4] & 0x0F) : palette_colour(palette, 0);
}

// "mirrors": HMIRROR copies the left half onto the right, mirrored; VMIRROR
// the bottom half onto the top; HFLIP turns the whole grid left to right;
// VFLIP upside down.
void mirror(drawn_picture &p, uint8_t opcode) {
  unsigned w = p.width, h = p.height;
  auto at = [&](unsigned x, unsigned row) -> uint8_t & { return p.units[row * w + x]; };
  switch (opcode) {
    case 4:
      for (unsigned row = 0; row < h; row++)
        for (unsigned x = 0; x < w / 2; x++) at(w - 1 - x, row) = at(x, row);
      break;
    case 5:  // the bottom rows are the last
      for (unsigned row = 0; row < h / 2; row++)
        for (unsigned x = 0; x < w; x++) at(x, row) = at(x, h - 1 - row);
      break;
    case 6:
      for (unsigned row = 0; row < h; row++)
        std::reverse(p.units.begin() + row * w, p.units.begin() + (row + 1) * w);
      break;
    case 7:
      for (unsigned row = 0; row < h / 2; row++)
        std::swap_ranges(p.units.begin() + row * w, p.units.begin() + (row + 1) * w,
                         p.units.begin() + (h - 1 - row) * w);
      break;
  }
}

// "spectrum-attributes": INK, PAPER, BRIGHT and FLASH set the pen, as Spectrum
// BASIC's do; a value past 9 (past 1 for BRIGHT and FLASH, 8 aside) changes
// nothing. BORDER sets the border, which is not drawn.
void spectrum_attribute(pen &p, drawn_picture &d, uint8_t opcode, uint8_t value) {
  switch (opcode) {
    case 1: d.border = value & 7; break;
    case 16: if (value <= 9) p.ink = value; break;
    case 17: if (value <= 9) p.paper = value; break;
    case 18: if (value <= 1 || value == 8) p.bright = value; break;
    case 19: if (value <= 1 || value == 8) p.flash = value; break;
  }
}

namespace {
// Spectrum BASIC's 8 (transparent: the cell keeps its own) and 9 (contrast:
// white on a dark colour, black on a light one).
uint8_t attribute(uint8_t wanted, uint8_t kept, uint8_t other) {
  if (wanted == 8) return kept;
  if (wanted == 9) return other < 4 ? 7 : 0;
  return wanted;
}
}  // namespace

// "spectrum-ink": a point drawn gives its cell the pen's ink and brightness;
// the paper stays. "spectrum-bgfill": BGFILL clears the points it fills and
// gives their cells the pen's paper.
void spectrum_ink_cell(const pen &p, spectrum_cell &c) {
  c.ink = attribute(p.ink, c.ink, c.paper);
  c.bright = attribute(p.bright, c.bright, 0) & 1;
  c.flash = attribute(p.flash, c.flash, 0) & 1;
}
void spectrum_paper_cell(const pen &p, spectrum_cell &c) {
  c.paper = attribute(p.paper, c.paper, c.ink);
}

// "spectrum-shade": SHADE's two operands are 8-pixel patterns, the first for
// even rows and the second for odd ones, bit 7 the left-most unit; a set bit
// fills with ink, a clear one with paper. Reset: both 0xFF, a solid fill.
bool spectrum_pattern(const pen &p, unsigned x, unsigned y) {
  uint8_t pattern = (y & 1) == 0 ? p.shade_a : p.shade_b;
  return (pattern >> (7 - (x & 7))) & 1;
}

// "grid": the model's 128 units, unless a picture of the game uses a
// coordinate past 127 on that axis: then 256.
unsigned grid_size(unsigned largest) { return largest > 127 ? 256 : 128; }

}  // namespace choice
