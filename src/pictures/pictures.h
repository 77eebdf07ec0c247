// Pictures and font as the game keeps them: the picture table's records, the
// drawing instructions of each machine's encoding, where a Spectrum game's
// custom character set lies; and the pictures drawn, by GAC's picture model,
// into bitmaps of the machine's colours (and, in libdrawing, as PNG files).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// A picture's instructions in order, each opcode with the address of its
// operands, as the machine's encoding bounds them: on the Spectrum the count
// byte's number of instructions; on the CPC and C64 every instruction that
// starts within the record's length after the palette (an instruction is
// always taken whole, its operands read past the length if need be).
class picture_instructions {
 public:
  // A Spectrum picture's code: its count byte at `count_at`.
  static picture_instructions spectrum(uint16_t count_at) {
    return {spectrum_opcodes, static_cast<uint16_t>(count_at + 1), peek1(count_at), false};
  }
  // A CPC or C64 body: `palette` bytes at `body`, then `length - palette`
  // bytes of instructions.
  static picture_instructions cpc_c64(uint16_t body, int length, int palette) {
    return {cpc_c64_opcodes, static_cast<uint16_t>(body + palette), length - palette, true};
  }
  // The instructions of a record of the loaded machine's table.
  static picture_instructions of(const picture_record &r);

  // The next instruction's opcode and the address of its first operand.
  bool next(uint8_t &opcode, uint16_t &operands) {
    if (left_ <= 0) return false;
    opcode = peek1(at_);
    operands = static_cast<uint16_t>(at_ + 1);
    uint8_t size = table_[opcode].operands;
    at_ = static_cast<uint16_t>(operands + size);
    left_ -= by_bytes_ ? 1 + size : 1;
    return true;
  }
  const std::array<picture_opcode, 256> &table() const { return table_; }

 private:
  picture_instructions(const std::array<picture_opcode, 256> &table, uint16_t at, int left,
                       bool by_bytes)
      : table_(table), at_(at), left_(left), by_bytes_(by_bytes) {}
  const std::array<picture_opcode, 256> &table_;
  uint16_t at_;
  int left_;       // instructions (Spectrum) or bytes (CPC, C64) still to come
  bool by_bytes_;  // the length bounds the code, not a count
};

// A Spectrum game's custom character set: CHARS (at 23606) holds 256 less
// than the address of the glyph for code 0, so the glyphs for 32 to 127 start
// at CHARS + 256. False when that lies at or below 0x5AFF (the ROM's own set
// or the screen): no custom font.
bool custom_font(uint16_t &base);

// ---- The pictures drawn, by GAC's picture model (see varnox-draw(1)).

// The loaded game's picture table, walked once: each number's first record
// (the one a CALL or a room draws) and the size of the grid its pictures
// are drawn on.
class picture_table {
 public:
  picture_table();
  // The first record numbered `number`; null when the table has none.
  const picture_record *find(uint16_t number) const;
  // Every record in table order, and the numbers in it, each once, in the
  // order of their first records.
  const std::vector<picture_record> &records() const { return records_; }
  const std::vector<uint16_t> &numbers() const { return numbers_; }
  unsigned grid_width() const { return width_; }    // units: 128 or 256
  unsigned grid_height() const { return height_; }

 private:
  std::vector<picture_record> records_;
  std::vector<uint16_t> numbers_;
  std::vector<std::pair<uint16_t, uint32_t>> by_number_;  // number, index; sorted
  unsigned width_, height_;
};

// A Spectrum attribute cell: 8 x 8 pixels, that is 4 units wide, 8 tall.
struct spectrum_cell {
  uint8_t ink = 0, paper = 7, bright = 0, flash = 0;
};
constexpr unsigned cell_units_wide = 4, cell_units_tall = 8;

// A picture drawn on the grid: a unit per cell of `units`, the top row first
// (the grid's y runs up, the rows down). On the CPC and C64 a unit holds its
// logical colour, 0 to 3, which the palette maps to the machine's colours;
// on the Spectrum 1 for an ink pixel and 0 for a paper one, and the
// attribute cells say which colours those are.
struct drawn_picture {
  unsigned width = 128, height = 128;
  std::vector<uint8_t> units;
  std::vector<spectrum_cell> cells;  // Spectrum only: width / 4 by height / 8, by rows
  std::array<uint8_t, 8> palette{};  // CPC and C64: the palette bytes as stored
  uint8_t border = 0;                // the border's machine colour (not drawn)
  bool cut = false;                  // a bound stopped the drawing (see draw_bounds)
  uint8_t unit(unsigned x, unsigned row) const { return units[row * width + x]; }
};

// Draws picture `r` of the loaded game, CALLs and all, within draw_bounds.
drawn_picture draw_picture(const picture_table &t, const picture_record &r);

// The pictures that picture `r` CALLs, in the order of its instructions,
// each once (whether or not the table has them).
std::vector<uint16_t> pictures_called(const picture_record &r);

// A colour as a PNG holds it.
struct rgb {
  uint8_t r, g, b;
};
// The loaded machine's colours, by the machine's own numbering: the CPC's 27
// firmware colours, the C64's 16 VIC-II colours, the Spectrum's 8 colours and
// then their 8 bright forms.
const std::vector<rgb> &machine_colours();

// A picture as square pixels, each the number of a machine colour: every
// unit two pixels wide and one tall, so 256 x 128 for a 128 x 128 grid.
struct picture_pixels {
  unsigned width, height;
  std::vector<uint8_t> colour;
};
picture_pixels pixels_of(const drawn_picture &p);

// What GAC's rules leave open, chosen here once for every program (each
// choice is named in varnox-draw(1)); and the bounds every drawing keeps.
struct draw_bounds {
  unsigned call_depth;     // CALLs nested deeper draw nothing
  unsigned instructions;   // drawn per picture, its CALLs' included
  unsigned long points;    // painted per picture, by lines and fills
};
extern const draw_bounds drawing_bounds;

// ---- In libdrawing (which links libpng): the pictures as PNG files.

// Picture `number` as a PNG, each pixel `scale` pixels square. Empty when
// the table has no such picture; *cut (when given) is set when a bound
// stopped its drawing.
std::vector<uint8_t> picture_png(const picture_table &t, uint16_t number, unsigned scale,
                                 bool *cut = nullptr);
// A picture's pixels as a PNG, each pixel `scale` pixels square: what
// picture_png writes of the picture they were drawn from.
std::vector<uint8_t> pixels_png(const picture_pixels &p, unsigned scale);

// The contact sheet: every picture (up to sheet_pictures of them), each
// under its number, four to a row, as a PNG. `cut` is set when the table held
// more. `each`, when given, is handed every picture the sheet draws, by its
// number, with its pixels: a program that also shows some of the pictures
// alone draws each of them once for both.
constexpr unsigned sheet_pictures = 256;
using drawn_pixels = std::function<void(uint16_t number, const picture_pixels &p)>;
std::vector<uint8_t> sheet_png(const picture_table &t, unsigned scale, bool &cut,
                               const drawn_pixels &each = nullptr);
