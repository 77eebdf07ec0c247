// What GAC's picture model leaves open on each machine, chosen once here so
// that a real game's pictures can correct any choice in one place; each is
// named in varnox-draw(1) under the name it has here. Internal to the
// pictures subsystem.
#pragma once

#include <cstdint>

#include "pictures/pictures.h"

// The state a picture's drawing keeps between instructions.
struct pen {
  uint8_t ink;          // CPC, C64: logical colour 0-3; Spectrum: INK 0-9
  uint8_t shade_a, shade_b;  // CPC, C64: FILL's colours, 0-3; Spectrum: pattern bytes
  uint8_t paper = 7, bright = 0, flash = 0;  // Spectrum only
};

namespace choice {

// The pen a picture starts with, and the shade a CALL resets.
pen start_pen();
void reset_shade(pen &p);

// Whether the opcode ends the picture's drawing before its length: on the CPC
// and C64 one with no meaning; on the Spectrum none, its count alone ends it.
bool ends_picture(const picture_opcode &op);

// CPC, C64: the machine colour of logical colour `ink` (0-3) under the
// palette bytes; and the border's.
uint8_t palette_colour(const std::array<uint8_t, 8> &palette, unsigned ink);
uint8_t palette_border(const std::array<uint8_t, 8> &palette);

// CPC, C64: HMIRROR, VMIRROR, HFLIP and VFLIP (opcodes 4 to 7) on the grid
// drawn so far.
void mirror(drawn_picture &p, uint8_t opcode);

// Spectrum: an attribute instruction (BORDER, INK, PAPER, BRIGHT, FLASH)
// taken into the pen; a drawn point's cell, and a BGFILL's, coloured.
void spectrum_attribute(pen &p, drawn_picture &d, uint8_t opcode, uint8_t value);
void spectrum_ink_cell(const pen &p, spectrum_cell &c);
void spectrum_paper_cell(const pen &p, spectrum_cell &c);
// Spectrum: whether a filled point at (x, y) is an ink pixel, from the
// SHADE pattern.
bool spectrum_pattern(const pen &p, unsigned x, unsigned y);

// The grid's size on one axis, from the largest coordinate any picture of
// the game uses on it.
unsigned grid_size(unsigned largest);

}  // namespace choice
