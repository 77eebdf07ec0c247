// Pictures and font as the game keeps them: the picture table's records, the
// drawing instructions of each machine's encoding, and where a Spectrum
// game's custom character set lies.
#pragma once

#include <array>
#include <cstdint>

#include "image/image.h"

// A picture record: a 16-bit number and a 16-bit length, then the picture's
// code. The Spectrum's length counts the whole record; the CPC's and the
// C64's only the code after the 4-byte header.
struct picture_record {
  uint16_t addr;
  uint16_t number;
  uint16_t length;
  uint16_t code() const { return static_cast<uint16_t>(addr + 4); }
};

// Every record of the loaded machine's picture table, until one numbered 0,
// one whose length is 4 or less, or the step that brings the walk's steps
// (each record's length on the Spectrum, 4 + length on the CPC and C64) to
// the whole image.
class picture_walk {
 public:
  picture_walk() : at_(table_at(pfa->graphics_ptr)) {}
  bool next(picture_record &r);

 private:
  covering_walk cover_;
  uint16_t at_;
  bool ended_ = false;
};

// One drawing instruction: its name, the operand bytes after the opcode, and
// how the operands read.
struct picture_opcode {
  const char *name;  // null: an opcode with no meaning known, and no operands
  uint8_t operands;
  enum values : uint8_t {
    none,
    b1,               // one byte
    b1_b2,            // two bytes: a point
    b1_to_b4,         // four bytes: two points, or a centre and a corner
    word,             // a 16-bit number: a picture to draw inside this one
    ink_from_opcode,  // no operand: the colour is the opcode less 12
  } shows;
};

// Indexed by opcode.
extern const std::array<picture_opcode, 256> spectrum_opcodes;
extern const std::array<picture_opcode, 256> cpc_c64_opcodes;

// The palette bytes before a CPC or C64 picture's instructions.
constexpr int c64_palette = 5;
constexpr int cpc_palette = 8;

// A Spectrum game's custom character set: CHARS (at 23606) holds 256 less
// than the address of the glyph for code 0, so the glyphs for 32 to 127 start
// at CHARS + 256. False when that lies at or below 0x5AFF (the ROM's own set
// or the screen): no custom font.
bool custom_font(uint16_t &base);
