// CPC and C64 picture code: a palette (8 bytes on the CPC, 5 on the C64), then
// instructions until the record's length, which excludes the header, runs out.
#include <gtest/gtest.h>

#include "capture.h"
#include "picture_listing.h"
#include "varnox/listing.h"

namespace {

using gac::bytes;
using gac::machine;
using namespace pictures_test;

std::string palette_line(const bytes &palette) {
  std::string s = "      Palette: ";
  char hex[4];
  for (uint8_t b : palette) {
    snprintf(hex, sizeof hex, "%02x ", b);
    s += hex;
  }
  return s + "\n";
}

struct opcode_case {
  const char *code;  // builder mnemonics or raw bytes
  const char *line;  // what the listing writes after the six spaces
};

const opcode_case cpc_c64_opcodes[] = {
    {"LINE 1 2 3 255", "LINE\t1,2 3,255"},
    {"ELLIPSE 4 5 6 7", "ELLIPSE\t4,5 6,7"},
    {"FILL 8 9", "FILL\t8,9"},
    {"HMIRROR", "HMIRROR"},
    {"VMIRROR", "VMIRROR"},
    {"HFLIP", "HFLIP"},
    {"VFLIP", "VFLIP"},
    {"RECT 10 11 12 13", "RECT\t10,11 12,13"},
    {"SHADE 14 200", "SHADE\t14,200"},
    {"#0a #2c #01", "CALL\t300"},
    {"CALL 65535", "CALL\t65535"},
    {"PLOT 128 17", "PLOT\t128,17"},
    {"#0c", "INK\t0"},
    {"#0d", "INK\t1"},
    {"#0e", "INK\t2"},
    {"#0f", "INK\t3"},
    // every other opcode is one byte on its own
    {"OP00", "OP00"},
    {"OP10", "OP10"},
    {"OP13", "OP13"},
    {"OP80", "OP80"},
    {"OPff", "OPff"},
};

const bytes cpc_palette{0x00, 0x1A, 0x06, 0x12, 0x0B, 0x01, 0x02, 0x03};
const bytes c64_palette{0x11, 0x22, 0x33, 0x44, 0x55};

TEST(CpcPictures, ListsOnePicture) {
  gac::image g(machine::cpc);
  table_at(g, 0x5000, g.picture_table({{2, "INK 0 HMIRROR PLOT 10 20 OP00 VFLIP", cpc_palette}}));
  EXPECT_EQ(list_pictures(g),
            "5000: Graphics 2 (length 15):\n"
            "      Palette: 00 1a 06 12 0b 01 02 03 \n"
            "      INK\t0\n"
            "      HMIRROR\n"
            "      PLOT\t10,20\n"
            "      OP00\n"
            "      VFLIP\n");
}

TEST(C64Pictures, FiveBytePalette) {
  gac::image g(machine::c64);
  table_at(g, 0xC000, g.picture_table({{3, "LINE 1 2 3 4 INK 3", c64_palette}}));
  EXPECT_EQ(list_pictures(g),
            "c000: Graphics 3 (length 11):\n"
            "      Palette: 11 22 33 44 55 \n"
            "      LINE\t1,2 3,4\n"
            "      INK\t3\n");
}

// Each opcode is followed by a PLOT, which is listed right only when the
// opcode took exactly its own operand bytes.
TEST(CpcC64Pictures, EveryOpcode) {
  for (machine m : {machine::cpc, machine::c64}) {
    const bytes &palette = m == machine::cpc ? cpc_palette : c64_palette;
    for (const opcode_case &c : cpc_c64_opcodes) {
      SCOPED_TRACE(std::string(m == machine::cpc ? "CPC " : "C64 ") + c.code);
      gac::image g(m);
      uint16_t at = g.pictures({{1, std::string(c.code) + " PLOT 1 2", palette}});
      EXPECT_EQ(list_pictures(g), record_line(at, 1, g.word_at(at + 2)) +
                                      palette_line(palette) + "      " + c.line +
                                      "\n      PLOT\t1,2\n");
    }
  }
}

// Lengths 5 to 8 leave no room for instructions, yet all 8 palette bytes are
// listed, running on into the next record, which starts at 4 + length.
TEST(CpcPictures, ShortLengthsListThePaletteOnly) {
  const bytes second{0x02, 0x00, 0x08, 0x00, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7,
                     0x00, 0x00, 0x00, 0x00};
  for (uint8_t length = 5; length <= 8; length++) {
    SCOPED_TRACE(int{length});
    bytes body, table{0x01, 0x00, length, 0x00};
    for (uint8_t i = 0; i < length; i++) body.push_back(static_cast<uint8_t>(0xA0 + i));
    table.insert(table.end(), body.begin(), body.end());
    table.insert(table.end(), second.begin(), second.end());
    bytes palette = body;  // and then the next record's first bytes
    palette.insert(palette.end(), second.begin(), second.begin() + (8 - length));
    gac::image g(machine::cpc);
    table_at(g, 0x5000, table);
    EXPECT_EQ(list_pictures(g), record_line(0x5000, 1, length) + palette_line(palette) +
                                    record_line(static_cast<uint16_t>(0x5000 + 4 + length), 2, 8) +
                                    "      Palette: b0 b1 b2 b3 b4 b5 b6 b7 \n");
  }
}

TEST(C64Pictures, LengthFiveListsThePaletteOnly) {
  gac::image g(machine::c64);
  table_at(g, 0xC000, g.picture_table({{1, "", c64_palette}, {2, "VFLIP", c64_palette}}));
  EXPECT_EQ(list_pictures(g), "c000: Graphics 1 (length 5):\n"
                              "      Palette: 11 22 33 44 55 \n"
                              "c009: Graphics 2 (length 6):\n"
                              "      Palette: 11 22 33 44 55 \n"
                              "      VFLIP\n");
}

// A length of 11 leaves 3 bytes for instructions: an INK, then a LINE whose
// operands reach 3 bytes past the body into the next record's number (0).
TEST(CpcPictures, BodyEndingMidInstructionListsItWhole) {
  gac::image g(machine::cpc);
  bytes table{0x01, 0x00, 0x0B, 0x00};
  table.insert(table.end(), cpc_palette.begin(), cpc_palette.end());
  bytes code = gac::picture_code(machine::cpc, "INK 1 LINE 7 0 0 9 PLOT 5 6");
  table.insert(table.end(), code.begin(), code.end());
  table_at(g, 0x5000, table);
  EXPECT_EQ(list_pictures(g),
            "5000: Graphics 1 (length 11):\n"
            "      Palette: 00 1a 06 12 0b 01 02 03 \n"
            "      INK\t1\n"
            "      LINE\t7,0 0,9\n");
}

// The body of a record of length 32768 at 0x7f00 is the 32768 zero bytes up
// to 0xff03: a palette and 32763 instructions. The next record is at 0xff04.
TEST(C64Pictures, LengthOf32768IsUnsigned) {
  gac::image g(machine::c64);
  table_at(g, 0x7F00, bytes{0x01, 0x00, 0x00, 0x80});
  g.put(0xFF04, g.picture_table({{2, "", c64_palette}}));
  std::string expected = "7f00: Graphics 1 (length 32768):\n      Palette: 00 00 00 00 00 \n";
  for (int i = 0; i < 32768 - 5; i++) expected += "      OP00\n";
  expected += "ff04: Graphics 2 (length 5):\n      Palette: 11 22 33 44 55 \n";
  EXPECT_EQ(list_pictures(g), expected);
}

// The C64 loads 0x0000 to 0xfffe, so a record at 0xfffe has the number's
// high byte 0 at 0xffff, its length at 0x0000 and its body from 0x0002. (The
// descriptor cells there are overwritten; only the pictures are listed.)
TEST(C64Pictures, RecordAt0xFFFEWraps) {
  gac::image g(machine::c64);
  g.point(g.where().graphics, 0xFFFE);
  g.put_byte(0xFFFE, 7).put_word(0x0000, 7);
  g.put(0x0002, bytes{0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0x07, 0x04, 0x00, 0x00});
  EXPECT_EQ(list_pictures(g),
            "fffe: Graphics 7 (length 7):\n"
            "      Palette: a1 a2 a3 a4 a5 \n"
            "      VFLIP\n"
            "      HMIRROR\n");
}

TEST(CpcPicturesRun, ListsOnePicture) {
  gac::image g(machine::cpc);
  table_at(g, 0x5000,
           bytes{0x02, 0x00, 0x0F, 0x00, 0x00, 0x1A, 0x06, 0x12, 0x0B, 0x01, 0x02, 0x03,
                 0x0C, 0x04, 0x0B, 0x0A, 0x14, 0x00, 0x07, 0x00, 0x00});
  gac::outcome o = list_sections(g, "g");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, header +
                       "5000: Graphics 2 (length 15):\n"
                       "      Palette: 00 1a 06 12 0b 01 02 03 \n"
                       "      INK\t0\n"
                       "      HMIRROR\n"
                       "      PLOT\t10,20\n"
                       "      OP00\n"
                       "      VFLIP\n");
}

TEST(C64PicturesRun, FiveBytePalette) {
  gac::image g(machine::c64);
  table_at(g, 0xC000, bytes{0x03, 0x00, 0x0B, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x01, 0x01,
                            0x02, 0x03, 0x04, 0x0F, 0x00, 0x00});
  gac::outcome o = list_sections(g, "g");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, header +
                       "c000: Graphics 3 (length 11):\n"
                       "      Palette: 11 22 33 44 55 \n"
                       "      LINE\t1,2 3,4\n"
                       "      INK\t3\n");
}

TEST(CpcC64PicturesRun, EveryOpcodeInOnePicture) {
  for (machine m : {machine::cpc, machine::c64}) {
    SCOPED_TRACE(m == machine::cpc ? "CPC" : "C64");
    const bytes &palette = m == machine::cpc ? cpc_palette : c64_palette;
    gac::image g(m);
    std::string code, lines;
    for (const opcode_case &c : cpc_c64_opcodes) {
      code += std::string(c.code) + " ";
      lines += std::string("      ") + c.line + "\n";
    }
    uint16_t at = g.pictures({{4, code, palette}});
    gac::outcome o = list_sections(g, "g");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out,
              header + record_line(at, 4, g.word_at(at + 2)) + palette_line(palette) + lines);
  }
}

}  // namespace
