// GAC's picture model, as read from GAC's own renderer: the 128 x 128 grid
// with y up, LINE (Bresenham, both ends), PLOT, RECT, the 32-chord ELLIPSE,
// INK, SHADE's two colours, the column-seeded FILL with its checkerboard, and
// CALL. What it leaves open on each machine is in choices.cpp.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "pictures/choices.h"
#include "pictures/pictures.h"

picture_instructions picture_instructions::of(const picture_record &r) {
  switch (pfa->type) {
    case 0: return spectrum(r.code());
    case 1: return cpc_c64(r.code(), r.length, c64_palette);
    default: return cpc_c64(r.code(), r.length, cpc_palette);
  }
}

namespace {

// What an instruction does when drawn, found from its name in the
// machine's opcode table.
enum class action { none, line, plot, rect, ellipse, fill, bgfill, shade, call, ink, attribute, mirror };

action action_of(const picture_opcode &op) {
  static const std::pair<const char *, action> by_name[] = {
      {"LINE", action::line},       {"PLOT", action::plot},       {"RECT", action::rect},
      {"ELLIPSE", action::ellipse}, {"FILL", action::fill},       {"BGFILL", action::bgfill},
      {"SHADE", action::shade},     {"CALL", action::call},       {"HMIRROR", action::mirror},
      {"VMIRROR", action::mirror},  {"HFLIP", action::mirror},    {"VFLIP", action::mirror},
      {"BORDER", action::attribute}, {"INK", action::attribute},  {"PAPER", action::attribute},
      {"BRIGHT", action::attribute}, {"FLASH", action::attribute},
  };
  if (op.shows == picture_opcode::ink_from_opcode) return action::ink;
  if (op.name == nullptr) return action::none;
  for (const auto &[name, a] : by_name)
    if (strcmp(name, op.name) == 0) return a;
  return action::none;
}

using actions = std::array<action, 256>;
actions actions_of(const std::array<picture_opcode, 256> &table) {
  actions a{};
  for (unsigned i = 0; i < 256; i++) a[i] = action_of(table[i]);
  return a;
}
// The loaded machine's actions, by opcode.
const actions &machine_actions() {
  static const actions spectrum = actions_of(spectrum_opcodes), cpc_c64 = actions_of(cpc_c64_opcodes);
  return pfa->type == 0 ? spectrum : cpc_c64;
}

// Where the largest x and y operands of a picture's instructions reach.
void reach(const picture_record &r, unsigned &x, unsigned &y) {
  picture_instructions code = picture_instructions::of(r);
  const actions &acts = machine_actions();
  uint8_t opcode;
  uint16_t at;
  while (code.next(opcode, at)) {
    auto b = [at](int i) { return peek1(static_cast<uint16_t>(at + i)); };
    switch (acts[opcode]) {
      case action::line: case action::rect: case action::ellipse:
        x = std::max({x, unsigned{b(0)}, unsigned{b(2)}});
        y = std::max({y, unsigned{b(1)}, unsigned{b(3)}});
        break;
      case action::plot: case action::fill: case action::bgfill:
        x = std::max(x, unsigned{b(0)});
        y = std::max(y, unsigned{b(1)});
        break;
      default: break;
    }
  }
}

// 256 x the sine of k x 11.25 degrees, k = 0 to 8: the ELLIPSE's chords.
constexpr int chord_table[9] = {0, 50, 98, 142, 181, 213, 237, 251, 255};

class drawing {
 public:
  drawing(const picture_table &t, drawn_picture &d) : table_(t), d_(d), pen_(choice::start_pen()) {}

  void picture(const picture_record &r) {
    const bool zx = pfa->type == 0;
    const actions &acts = machine_actions();
    calling_.push_back(r.number);
    picture_instructions code = picture_instructions::of(r);
    uint8_t opcode;
    uint16_t at;
    while (code.next(opcode, at)) {
      if (choice::ends_picture(code.table()[opcode])) break;
      if (stopped() || ++instructions_ > drawing_bounds.instructions) {
        d_.cut = true;
        break;
      }
      auto b = [at](int i) { return int{peek1(static_cast<uint16_t>(at + i))}; };
      switch (acts[opcode]) {
        case action::none: break;
        case action::line: line(b(0), b(1), b(2), b(3)); break;
        case action::plot: point(b(0), b(1)); break;
        case action::rect:
          line(b(0), b(1), b(0), b(3));
          line(b(0), b(3), b(2), b(3));
          line(b(2), b(3), b(2), b(1));
          line(b(2), b(1), b(0), b(1));
          break;
        case action::ellipse: ellipse(b(0), b(1), b(2), b(3)); break;
        case action::fill: fill(b(0), b(1), false); break;
        case action::bgfill: fill(b(0), b(1), true); break;
        case action::shade:
          pen_.shade_a = zx ? static_cast<uint8_t>(b(0)) : shade_colour(static_cast<uint8_t>(b(0)));
          pen_.shade_b = zx ? static_cast<uint8_t>(b(1)) : shade_colour(static_cast<uint8_t>(b(1)));
          break;
        case action::call: call(static_cast<uint16_t>(b(0) + 256 * b(1))); break;
        case action::ink: pen_.ink = static_cast<uint8_t>(opcode - 12); break;
        case action::attribute:
          choice::spectrum_attribute(pen_, d_, opcode, static_cast<uint8_t>(b(0)));
          break;
        case action::mirror: choice::mirror(d_, opcode); break;
      }
    }
    calling_.pop_back();
  }

 private:
  bool stopped() const { return points_ > drawing_bounds.points; }

  bool on_grid(int x, int y) const {
    return x >= 0 && y >= 0 && x < static_cast<int>(d_.width) && y < static_cast<int>(d_.height);
  }
  uint8_t &unit(int x, int y) { return d_.units[(d_.height - 1 - y) * d_.width + x]; }
  spectrum_cell &cell(int x, int y) {
    unsigned row = d_.height - 1 - y;
    return d_.cells[row / cell_units_tall * (d_.width / cell_units_wide) + x / cell_units_wide];
  }

  // A point in the ink; off the grid, nothing.
  void point(int x, int y) {
    if (!on_grid(x, y)) return;
    points_++;
    if (pfa->type == 0) {
      unit(x, y) = 1;
      choice::spectrum_ink_cell(pen_, cell(x, y));
    } else {
      unit(x, y) = pen_.ink;
    }
  }

  // Bresenham's line, both ends drawn, clipped point by point.
  void line(int x1, int y1, int x2, int y2) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    for (int err = dx + dy;;) {
      point(x1, y1);
      if (x1 == x2 && y1 == y2) return;
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x1 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y1 += sy;
      }
    }
  }

  // 32 chords, 8 a quadrant, from the point on the x axis round to the y
  // axis; the floor of a negative product rounds away from the centre.
  void ellipse(int cx, int cy, int px, int py) {
    int rx = std::abs(px - cx), ry = std::abs(py - cy);
    static constexpr int signs[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (const auto &[sx, sy] : signs) {
      int x = cx + sx * rx, y = cy;
      for (int k = 7; k >= 0; k--) {
        int nx = cx + ((sx * rx * chord_table[k]) >> 8);
        int ny = cy + ((sy * ry * chord_table[8 - k]) >> 8);
        line(x, y, nx, ny);
        x = nx;
        y = ny;
      }
    }
  }

  // The colour the fill rule compares: the logical colour, or on the
  // Spectrum whether the point is ink.
  uint8_t seed_of(int x, int y) { return unit(x, y); }

  void paint(int x, int y, bool paper) {
    points_++;
    if (pfa->type != 0) {
      unit(x, y) = (x + y) % 2 == 0 ? pen_.shade_a : pen_.shade_b;
    } else if (paper) {
      unit(x, y) = 0;
      choice::spectrum_paper_cell(pen_, cell(x, y));
    } else {
      unit(x, y) = choice::spectrum_pattern(pen_, x, y) ? 1 : 0;
      choice::spectrum_ink_cell(pen_, cell(x, y));
    }
  }
  // A SHADE operand, a 4-colour screen byte, read for its right-most pixel.
  static uint8_t shade_colour(uint8_t b) { return static_cast<uint8_t>(((b >> 4) & 1) * 2 + (b & 1)); }

  // GAC's fill: the rows through column x that hold the seed colour there,
  // down from the seed row and then up from the row above it, each repainted
  // along its run of the seed colour, rightwards from x + 1 and then
  // leftwards from x (not at all leftwards when x is 0).
  void fill(int x, int y, bool paper) {
    if (!on_grid(x, y)) return;
    const uint8_t seed = seed_of(x, y);
    const int w = static_cast<int>(d_.width), h = static_cast<int>(d_.height);
    auto row = [&](int r) {
      for (int p = x + 1; p < w && seed_of(p, r) == seed; p++) paint(p, r, paper);
      if (x != 0)
        for (int p = x; p >= 0 && seed_of(p, r) == seed; p--) paint(p, r, paper);
    };
    for (int r = y; r >= 0 && seed_of(x, r) == seed && !stopped(); r--) row(r);
    for (int r = y + 1; r < h && seed_of(x, r) == seed && !stopped(); r++) row(r);
  }

  // CALL: the picture drawn here, its palette skipped and the shade reset;
  // nothing for a number the table lacks, one already being drawn (a cycle)
  // or one nested past the bound.
  void call(uint16_t number) {
    const picture_record *r = table_.find(number);
    if (r == nullptr) return;
    if (std::find(calling_.begin(), calling_.end(), number) != calling_.end()) return;
    if (calling_.size() > drawing_bounds.call_depth) {
      d_.cut = true;
      return;
    }
    choice::reset_shade(pen_);
    picture(*r);
  }

  const picture_table &table_;
  drawn_picture &d_;
  pen pen_;
  std::vector<uint16_t> calling_;  // the pictures being drawn, the outermost first
  unsigned instructions_ = 0;
  unsigned long points_ = 0;
};

}  // namespace

picture_table::picture_table() {
  picture_walk walk;
  unsigned x = 0, y = 0;
  for (picture_record r; walk.next(r);) {
    by_number_.push_back({r.number, static_cast<uint32_t>(records_.size())});
    records_.push_back(r);
    reach(r, x, y);
  }
  width_ = choice::grid_size(x);
  height_ = choice::grid_size(y);
  // Sorted by number and then by place, so that each number's first record
  // comes first among its equals.
  std::sort(by_number_.begin(), by_number_.end());
  for (const picture_record &r : records_)
    if (find(r.number) == &r) numbers_.push_back(r.number);
}

const picture_record *picture_table::find(uint16_t number) const {
  auto it = std::lower_bound(by_number_.begin(), by_number_.end(), std::pair{number, uint32_t{0}});
  if (it == by_number_.end() || it->first != number) return nullptr;
  return &records_[it->second];
}

drawn_picture draw_picture(const picture_table &t, const picture_record &r) {
  drawn_picture d;
  d.width = t.grid_width();
  d.height = t.grid_height();
  d.units.assign(d.width * d.height, 0);
  if (pfa->type == 0) {
    d.cells.assign(d.width / cell_units_wide * (d.height / cell_units_tall), spectrum_cell{});
    d.border = 7;
  } else {
    int size = pfa->type == 1 ? c64_palette : cpc_palette;
    for (int i = 0; i < size; i++) d.palette[i] = peek1(static_cast<uint16_t>(r.code() + i));
    d.border = choice::palette_border(d.palette);
  }
  drawing(t, d).picture(r);
  return d;
}

std::vector<uint16_t> pictures_called(const picture_record &r) {
  std::vector<uint16_t> called;
  picture_instructions code = picture_instructions::of(r);
  uint8_t opcode;
  uint16_t at;
  while (code.next(opcode, at)) {
    const picture_opcode &op = code.table()[opcode];
    if (choice::ends_picture(op)) break;
    if (op.shows != picture_opcode::word) continue;
    uint16_t n = peek2(at);
    if (std::find(called.begin(), called.end(), n) == called.end()) called.push_back(n);
  }
  return called;
}

picture_pixels pixels_of(const drawn_picture &d) {
  picture_pixels p{d.width * 2, d.height, {}};
  p.colour.resize(p.width * p.height);
  uint8_t inks[4];
  for (unsigned ink = 0; ink < 4; ink++) inks[ink] = choice::palette_colour(d.palette, ink);
  const bool zx = pfa->type == 0;
  const unsigned cells_wide = d.width / cell_units_wide;
  for (unsigned row = 0; row < d.height; row++) {
    uint8_t *to = &p.colour[size_t{row} * p.width];
    const uint8_t *unit = &d.units[size_t{row} * d.width];
    if (!zx) {
      for (unsigned x = 0; x < d.width; x++) to[2 * x] = to[2 * x + 1] = inks[unit[x] & 3];
      continue;
    }
    // The Spectrum's colours a cell of units at a time: its ink for the
    // units drawn, its paper for the rest, both bright or not; a cell's row
    // all paper or all ink (each unit 0 or 1) at once.
    static_assert(cell_units_wide == 4);
    const spectrum_cell *cell = &d.cells[size_t{row / cell_units_tall} * cells_wide];
    for (unsigned c = 0; c < cells_wide; c++, cell++, unit += 4, to += 8) {
      const auto ink = static_cast<uint8_t>(cell->ink + 8 * cell->bright);
      const auto paper = static_cast<uint8_t>(cell->paper + 8 * cell->bright);
      uint32_t four;
      memcpy(&four, unit, 4);
      if (four == 0 || four == 0x01010101u) {
        memset(to, four == 0 ? paper : ink, 8);
        continue;
      }
      for (unsigned k = 0; k < 4; k++) to[2 * k] = to[2 * k + 1] = unit[k] != 0 ? ink : paper;
    }
  }
  return p;
}
