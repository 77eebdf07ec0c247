// The Spectrum's custom character set, found through CHARS and written as a
// 768 x 8 XBM bitmap at the end of the listing.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "capture.h"
#include "picture_listing.h"
#include "varnox/listing.h"

namespace {

using gac::bytes;
using gac::machine;
using namespace pictures_test;

std::string list_font(const gac::image &g) {
  gac::load(g);
  return gac::capture([] { font(); });
}

uint8_t reversed(uint8_t b) {
  uint8_t r = 0;
  for (int i = 0; i < 8; i++)
    if (b & 1 << i) r = static_cast<uint8_t>(r | 0x80 >> i);
  return r;
}

// 768 bytes counting up from 0 (wrapping at 256) from addr on.
gac::image &count_up(gac::image &g, uint16_t addr, int n) {
  for (int i = 0; i < n; i++) g.put_byte(static_cast<uint16_t>(addr + i), static_cast<uint8_t>(i));
  return g;
}

std::vector<std::string> lines_of(const std::string &s) {
  std::vector<std::string> lines;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Font, MirrorReversesTheBitOrder) {
  const struct {
    uint8_t in, out;
  } cases[] = {{0x80, 0x01}, {0x01, 0x80}, {0x12, 0x48}, {0xF0, 0x0F},
               {0x3C, 0x3C}, {0xFF, 0xFF}, {0x00, 0x00}, {0xA7, 0xE5}};
  for (const auto &c : cases) EXPECT_EQ(mirror(c.in), c.out) << std::hex << int(c.in);
}

// The character set starts 256 above CHARS; only one above 0x5aff is custom.
TEST(Font, OnlyACharacterSetAbove0x5AFFIsCustom) {
  const struct {
    uint16_t chars;
    const char *first_line;
  } cases[] = {
      {0x3C00, ""},                      // the ROM's own set at 0x3d00
      {0x59FF, ""},                      // 0x5aff
      {0x5A00, "5b00: Custom font:\n"},  // the first custom address
      {0xFF00, ""},                      // wraps to 0x0000
      {0xFFFF, ""},                      // wraps to 0x00ff
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "CHARS " << std::hex << c.chars);
    gac::image g(machine::spectrum);
    g.chars(c.chars);
    std::string out = list_font(g);
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), c.first_line);
  }
}

// Row by row, the glyphs' bytes in character order, each bit-reversed; 64
// lines of 12 values, the first straight after the "{" line.
TEST(Font, BitmapOfEveryGlyphRowInCharacterOrder) {
  gac::image g(machine::spectrum);
  count_up(g.chars(0xEF00), 0xF000, 768);
  std::string out = list_font(g);
  EXPECT_EQ(out, font_section(0xF000, [](int k, int row) {
              return reversed(static_cast<uint8_t>(8 * k + row));
            }));
  std::vector<std::string> lines = lines_of(out);
  ASSERT_EQ(lines.size(), 5u + 64u);
  EXPECT_EQ(lines[4], "static char font_bits[] = {");
  EXPECT_EQ(lines[5], "0x00, 0x10, 0x08, 0x18, 0x04, 0x14, 0x0c, 0x1c, 0x02, 0x12, 0x0a, 0x1a,");
  EXPECT_EQ(lines[6], " 0x06, 0x16, 0x0e, 0x1e, 0x01, 0x11, 0x09, 0x19, 0x05, 0x15, 0x0d, 0x1d,");
  EXPECT_EQ(lines[13], " 0x80, 0x90, 0x88, 0x98, 0x84, 0x94, 0x8c, 0x9c, 0x82, 0x92, 0x8a, 0x9a,");
  EXPECT_EQ(lines[68], " 0xe5, 0xf5, 0xed, 0xfd, 0xe3, 0xf3, 0xeb, 0xfb, 0xe7, 0xf7, 0xef, 0xff};");
}

// CHARS 0xfe00: glyphs 0 to 31 lie at 0xff00 to 0xffff, and the rest wrap to
// 0x0000 on, below the Spectrum's RAM, where every byte reads 0xff.
TEST(Font, AddressesWrapPast0xFFFF) {
  gac::image g(machine::spectrum);
  count_up(g.chars(0xFE00), 0xFF00, 256);
  EXPECT_EQ(list_font(g), font_section(0xFF00, [](int k, int row) {
              return k < 32 ? reversed(static_cast<uint8_t>(8 * k + row)) : uint8_t{0xFF};
            }));
}

// The game's one picture is left out with -sg; the font is listed alone.
TEST(FontRun, CustomFontEndsTheListing) {
  gac::image g(machine::spectrum);
  g.pictures({{1, "BORDER 1", {}}});
  g.chars(0xEF00).put(0xF000, bytes{0x80, 0x01, 0x12, 0xF0, 0x3C, 0xFF, 0x00, 0x81});
  g.put_byte(0xF000 + 8 * 95 + 7, 0x80);  // the last glyph's bottom row
  gac::outcome o = list_sections(g, "f");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  const uint8_t first_glyph[8] = {0x01, 0x80, 0x48, 0x0F, 0x3C, 0xFF, 0x00, 0x81};
  EXPECT_EQ(o.out, header + font_section(0xF000, [&](int k, int row) {
                     if (k == 0) return first_glyph[row];
                     return uint8_t(k == 95 && row == 7 ? 0x01 : 0x00);
                   }));
}

TEST(FontRun, RomCharacterSetWritesNothing) {
  gac::image g(machine::spectrum);
  g.chars(0x59FF);
  gac::outcome o = list_sections(g, "f");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, header);
}

// A custom CHARS value at 23606 in CPC or C64 memory is no font; nor is a
// Spectrum's when -sf skips the section.
TEST(FontRun, NoFontOnCpcOrC64NorWithSkip) {
  const struct {
    machine m;
    const char *keep;
  } cases[] = {{machine::cpc, "f"}, {machine::c64, "f"}, {machine::spectrum, ""}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keep);
    gac::image g(c.m);
    count_up(g.chars(0xEF00), 0xF000, 768);
    gac::outcome o = list_sections(g, c.keep);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, header);
  }
}

}  // namespace
