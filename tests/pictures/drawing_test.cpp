// Pictures drawn by GAC's picture model: tiny pictures from the test builder
// and the exact units they leave on the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "loaded.h"
#include "pictures/pictures.h"

namespace {

using gac::machine;

gac::bytes palette_of(machine m, gac::bytes bytes = {}) {
  bytes.resize(m == machine::cpc ? 8 : m == machine::c64 ? 5 : 0, 0);
  return bytes;
}

// The game's pictures, each given as its number and code, on machine m,
// loaded; picture 1 drawn.
drawn_picture draw(machine m, const std::vector<std::pair<int, std::string>> &pictures) {
  gac::image g(m);
  std::vector<gac::picture> list;
  for (const auto &[n, code] : pictures) list.push_back({n, code, palette_of(m)});
  g.pictures(list);
  gac::load(g);
  picture_table t;
  return draw_picture(t, *t.find(1));
}

// The units of the window x 0 to w - 1, y h - 1 down to 0: '.' for 0, the
// colour's digit otherwise (on the Spectrum, 1 for an ink pixel).
std::vector<std::string> window(const drawn_picture &d, unsigned w, unsigned h) {
  std::vector<std::string> rows;
  for (unsigned y = h; y-- > 0;) {
    std::string row;
    for (unsigned x = 0; x < w; x++) {
      uint8_t u = d.unit(x, d.height - 1 - y);
      row += u == 0 ? '.' : static_cast<char>('0' + u);
    }
    rows.push_back(row);
  }
  return rows;
}

using rows = std::vector<std::string>;

struct drawn_case {
  const char *what;
  std::string code;
  unsigned w, h;
  rows want;
};

TEST(Drawing, EachInstructionLeavesExactlyItsUnits) {
  const drawn_case cases[] = {
      {"a shallow line, both ends", "LINE 0 0 3 1", 5, 3, {".....", "..33.", "33..."}},
      {"the same line drawn back", "LINE 3 1 0 0", 5, 3, {".....", "..33.", "33..."}},
      {"a steep line", "LINE 1 0 2 3", 4, 4, {"..3.", "..3.", ".3..", ".3.."}},
      {"a rect's outline", "RECT 1 1 4 3", 6, 5,
       {"......", ".3333.", ".3..3.", ".3333.", "......"}},
      {"an ellipse's chords, the top at cy + ry - 1 and the bottom at cy - ry",
       "ELLIPSE 4 4 6 6", 7, 7,
       {".......", "..3333.", "..3..33", "..3..3.", "..3333.", ".......", "......."}},
      {"an ellipse whose corner is its centre: one point", "ELLIPSE 2 1 2 1", 4, 3,
       {"....", "..3.", "...."}},
      {"an ellipse past the grid's edge, clipped", "ELLIPSE 0 0 2 2", 3, 3,
       {"...", "33.", ".33"}},
      {"ink 0 to 3", "INK 1 PLOT 0 0 INK 2 PLOT 1 0 INK 0 PLOT 2 0 INK 3 PLOT 3 0", 4, 1,
       {"12.3"}},
      // Column 2 meets the inner line at y = 3: the rows above it stay
      // unfilled, although they join the filled rows at x = 5 and 6.
      {"fill: only the rows through the seed column",
       "RECT 0 0 7 5 LINE 1 3 4 3 SHADE 1 1 FILL 2 1", 8, 6,
       {"33333333", "3......3", "33333..3", "31111113", "31111113", "33333333"}},
      {"fill: a checkerboard of the two shade colours", "RECT 0 0 4 3 SHADE 1 17 FILL 1 1", 5,
       4, {"33333", "33133", "31313", "33333"}},
      {"fill: the default shade (0, 2)", "RECT 0 0 4 2 FILL 1 1", 5, 3,
       {"33333", "3.2.3", "33333"}},
      {"fill from column 0 leaves column 0", "SHADE 1 1 FILL 0 0", 3, 2, {".11", ".11"}},
      {"fill on its own colour paints the same points", "SHADE 0 0 FILL 3 3", 2, 2,
       {"..", ".."}},
  };
  for (const drawn_case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(window(draw(machine::cpc, {{1, c.code}}), c.w, c.h), c.want) << c.code;
  }
}

TEST(Drawing, ShadeReadsEachOperandForItsRightMostPixel) {
  for (auto [operand, colour] : {std::pair{0x00, '.'}, {0x01, '1'}, {0x10, '2'}, {0x11, '3'},
                                 {0xFE, '2'}, {0xEF, '1'}, {0xEE, '.'}}) {
    std::string b = std::to_string(operand);
    EXPECT_EQ(window(draw(machine::cpc, {{1, "SHADE " + b + " " + b + " FILL 5 5"}}), 2, 1),
              rows{std::string(2, colour)})
        << operand;
  }
}

// Picture 2 is drawn with picture 1's palette and the shade reset, in the
// ink picture 1 left; its INK stays after it; the CALL back to 1 (a
// cycle), the CALL of itself and the CALL of a number the table lacks draw
// nothing.
TEST(Drawing, CallDrawsThePictureHereWithTheCallersPaletteAndInk) {
  gac::image g(machine::cpc);
  g.pictures({{1, "INK 1 SHADE 17 17 CALL 2 PLOT 0 0 CALL 9 CALL 1", {1, 2, 3, 4, 0, 0, 0, 0}},
              {2, "PLOT 1 0 RECT 2 0 5 2 FILL 3 1 INK 2 CALL 1", {9, 9, 9, 9, 9, 9, 9, 9}}});
  gac::load(g);
  picture_table t;
  drawn_picture d = draw_picture(t, *t.find(1));
  EXPECT_EQ(window(d, 6, 3), (rows{"..1111", "..1.21", "211111"}));
  EXPECT_FALSE(d.cut);
  picture_pixels p = pixels_of(d);
  EXPECT_EQ(p.width, 256u);
  EXPECT_EQ(p.height, 128u);
  const unsigned bottom = (p.height - 1) * p.width;
  EXPECT_EQ(p.colour[bottom], 3);      // ink 2 under palette byte 2: firmware colour 3
  EXPECT_EQ(p.colour[bottom + 1], 3);  // each unit two pixels wide
  EXPECT_EQ(p.colour[bottom + 2], 2);
  EXPECT_EQ(p.colour[0], 1);           // colour 0
  EXPECT_EQ(pictures_called(*t.find(1)), (std::vector<uint16_t>{2, 9, 1}));
}

TEST(Drawing, CallsNestEightDeepAndNoDeeper) {
  std::vector<std::pair<int, std::string>> chain;
  for (int n = 1; n <= 12; n++)
    chain.push_back({n, "PLOT " + std::to_string(n - 1) + " 0 CALL " + std::to_string(n + 1)});
  drawn_picture d = draw(machine::cpc, chain);
  EXPECT_EQ(window(d, 12, 1), rows{"333333333..."});
  EXPECT_TRUE(d.cut);
}

TEST(Drawing, APictureDrawsAtMost8192Instructions) {
  std::string code;
  for (int i = 0; i < 8192; i++) code += "PLOT 0 0 ";
  drawn_picture d = draw(machine::cpc, {{1, code + "PLOT 1 0"}});
  EXPECT_EQ(window(d, 2, 1), rows{"3."});
  EXPECT_TRUE(d.cut);
}

// On the CPC and C64 the first opcode that is no operation ends the picture
// before its length; the Spectrum's count alone ends it.
TEST(Drawing, AnOpcodeWithNoMeaningEndsACpcOrC64Picture) {
  for (machine m : {machine::cpc, machine::c64, machine::spectrum}) {
    SCOPED_TRACE(static_cast<int>(m));
    drawn_picture d = draw(m, {{1, "PLOT 0 0 OP00 PLOT 1 0"}});
    EXPECT_EQ(window(d, 2, 1), rows{m == machine::spectrum ? "11" : "3."});
  }
}

TEST(Drawing, TheMirrorsAndFlipsTurnTheGridDrawnSoFar) {
  struct probe {
    const char *op;
    std::vector<std::pair<unsigned, unsigned>> lit;  // x, y
  };
  for (const probe &p : {probe{"HMIRROR", {{0, 0}, {127, 0}}}, probe{"VMIRROR", {{0, 0}, {0, 127}}},
                         probe{"HFLIP", {{127, 0}}}, probe{"VFLIP", {{0, 127}}}}) {
    drawn_picture d = draw(machine::c64, {{1, std::string("PLOT 0 0 ") + p.op}});
    unsigned lit = 0;
    for (uint8_t u : d.units) lit += u != 0;
    EXPECT_EQ(lit, p.lit.size()) << p.op;
    for (auto [x, y] : p.lit) EXPECT_EQ(d.unit(x, d.height - 1 - y), 3) << p.op << " " << x;
  }
}

// A coordinate past 127 anywhere in the game's pictures makes that axis 256
// units long, for every picture.
TEST(Drawing, TheGridGrowsToTheCoordinatesTheGameUses) {
  for (auto [code, w, h] : {std::tuple{"PLOT 127 127", 128u, 128u}, {"PLOT 128 0", 256u, 128u},
                            {"LINE 0 0 1 200", 128u, 256u}, {"RECT 0 0 255 255", 256u, 256u}}) {
    gac::image g(machine::spectrum);
    g.pictures({{1, "PLOT 0 0", {}}, {2, code, {}}});
    gac::load(g);
    picture_table t;
    EXPECT_EQ(t.grid_width(), w) << code;
    EXPECT_EQ(t.grid_height(), h) << code;
    drawn_picture d = draw_picture(t, *t.find(1));
    EXPECT_EQ(d.cells.size(), (w / 4) * (h / 8));
  }
}

// The Spectrum's colours are its attribute cells': a drawn point gives its
// cell (4 units wide, 8 tall) the pen's ink and brightness, the paper stays;
// BGFILL gives the cells it fills the pen's paper; SHADE's operands are
// FILL's patterns for even and odd rows.
TEST(Drawing, TheSpectrumColoursItsAttributeCells) {
  drawn_picture d = draw(machine::spectrum, {{1, "PAPER 1 INK 2 BRIGHT 1 PLOT 0 0"}});
  picture_pixels p = pixels_of(d);
  const unsigned bottom = (p.height - 1) * p.width;
  EXPECT_EQ(p.colour[bottom], 2 + 8);      // the point: bright red
  EXPECT_EQ(p.colour[bottom + 7], 7 + 8);  // its cell's paper, bright too
  EXPECT_EQ(p.colour[bottom + 8], 7);      // the next cell untouched
  EXPECT_EQ(p.colour[(p.height - 9) * p.width], 7);  // nor the cell above

  drawn_picture bg = draw(machine::spectrum, {{1, "PAPER 1 BGFILL 20 20 INK 9 PLOT 0 0"}});
  picture_pixels q = pixels_of(bg);
  EXPECT_EQ(q.colour[0], 1);
  EXPECT_EQ(q.colour[(q.height - 1) * q.width], 7);  // contrast on blue paper: white

  EXPECT_EQ(window(draw(machine::spectrum, {{1, "SHADE 170 85 FILL 10 10"}}), 4, 2),
            (rows{".1.1", "1.1."}));
}

// The same picture in each machine's encoding draws the same units, and
// each machine's palette reads its own bytes.
TEST(Drawing, EachMachinesEncodingDrawsTheSameGeometry) {
  for (machine m : {machine::spectrum, machine::cpc, machine::c64}) {
    SCOPED_TRACE(static_cast<int>(m));
    gac::image g(m);
    g.pictures({{1, "RECT 0 0 4 2 LINE 0 0 4 2",
                 palette_of(m, {0x16, 0x01, 0x02, 0x03, 0x0E})}});
    gac::load(g);
    picture_table t;
    drawn_picture d = draw_picture(t, *t.find(1));
    char ink = m == machine::spectrum ? '1' : '3';
    std::string i(1, ink);
    EXPECT_EQ(window(d, 5, 3), (rows{i + i + i + i + i, i + i + i + "." + i, i + i + i + i + i}));
    if (m == machine::c64) {
      EXPECT_EQ(pixels_of(d).colour[256 * 64 + 2], 6);  // 0x16's low nibble
      EXPECT_EQ(d.border, 0x0E);
    }
    if (m == machine::cpc) {
      EXPECT_EQ(pixels_of(d).colour[256 * 64 + 2], 0x16 % 27);
    }
  }
}

TEST(Drawing, TheMachinesColoursComeFromTheirStandardTables) {
  gac::image cpc(machine::cpc);
  gac::load(cpc);
  const std::vector<rgb> &c = machine_colours();
  ASSERT_EQ(c.size(), 27u);
  auto same = [](rgb a, rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  EXPECT_TRUE(same(c[0], {0, 0, 0}));
  EXPECT_TRUE(same(c[6], {0xFF, 0, 0}));        // bright red
  EXPECT_TRUE(same(c[9], {0, 0x80, 0}));        // green
  EXPECT_TRUE(same(c[26], {0xFF, 0xFF, 0xFF}));  // bright white
  gac::load(gac::image(machine::spectrum));
  EXPECT_TRUE(same(machine_colours()[10], {0xFF, 0, 0}));  // bright red
  EXPECT_TRUE(same(machine_colours()[5], {0, 0xD7, 0xD7}));
}

}  // namespace
