// The Spectrum's picture code: an instruction count, then the Spectrum's own
// opcodes; the record's length counts its header and finds the next record.
#include <gtest/gtest.h>

#include "capture.h"
#include "picture_listing.h"
#include "varnox/listing.h"

namespace {

using gac::bytes;
using gac::machine;
using namespace pictures_test;

struct opcode_case {
  const char *code;  // builder mnemonics
  const char *line;  // what the listing writes after the six spaces
};

const opcode_case spectrum_opcodes[] = {
    {"BORDER 7", "BORDER\t7"},
    {"PLOT 16 200", "PLOT\t16,200"},
    {"ELLIPSE 1 2 254 255", "ELLIPSE\t1,2 254,255"},
    {"FILL 3 4", "FILL\t3,4"},
    {"BGFILL 5 6", "BGFILL\t5,6"},
    {"SHADE 7 128", "SHADE\t7,128"},
    {"CALL 300", "CALL\t300"},  // operand bytes 0x2c 0x01
    {"CALL 65535", "CALL\t65535"},
    {"RECT 9 10 11 12", "RECT\t9,10 11,12"},
    {"LINE 128 129 130 131", "LINE\t128,129 130,131"},
    {"INK 6", "INK\t6"},
    {"PAPER 5", "PAPER\t5"},
    {"BRIGHT 1", "BRIGHT\t1"},
    {"FLASH 255", "FLASH\t255"},
    // every other opcode is one byte on its own
    {"OP00", "OP00"},
    {"OP0a", "OP0a"},
    {"OP0b", "OP0b"},
    {"OP0c", "OP0c"},
    {"OP0d", "OP0d"},
    {"OP0e", "OP0e"},
    {"OP0f", "OP0f"},
    {"OP14", "OP14"},
    {"OP80", "OP80"},
    {"OPff", "OPff"},
};

TEST(SpectrumPictures, ListsOnePicture) {
  gac::image g(machine::spectrum);
  table_at(g, 0xB000, g.picture_table({{1, "INK 7 PLOT 16 32 CALL 5", {}}}));
  EXPECT_EQ(list_pictures(g),
            "b000: Graphics 1 (length 13):\n"
            "      3 instructions:\n"
            "      INK\t7\n"
            "      PLOT\t16,32\n"
            "      CALL\t5\n");
}

// Each opcode is followed by a BORDER, which is listed right only when the
// opcode took exactly its own operand bytes.
TEST(SpectrumPictures, EveryOpcode) {
  for (const opcode_case &c : spectrum_opcodes) {
    SCOPED_TRACE(c.code);
    gac::image g(machine::spectrum);
    uint16_t at = g.pictures({{1, std::string(c.code) + " BORDER 2", {}}});
    EXPECT_EQ(list_pictures(g), record_line(at, 1, g.word_at(at + 2)) +
                                    "      2 instructions:\n      " + c.line +
                                    "\n      BORDER\t2\n");
  }
}

// The count alone says how much code is listed: a count of 0 lists none of
// the record's bytes, and a count that reaches past the record reads on into
// the next one. The next record is found by the length either way.
TEST(SpectrumPictures, CountBoundsTheCodeAndLengthFindsTheNextRecord) {
  gac::image g(machine::spectrum);
  table_at(g, 0x6000,
           bytes{0x01, 0x00, 0x0D, 0x00, 0x00, 0x01, 0x07, 0x01, 0x07, 0x01, 0x07, 0x01, 0x07,
                 // at 0x600d: two instructions in a length of 6
                 0x02, 0x00, 0x06, 0x00, 0x02, 0x01,
                 // at 0x6013
                 0x03, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(list_pictures(g),
            "6000: Graphics 1 (length 13):\n"
            "      0 instructions:\n"
            "600d: Graphics 2 (length 6):\n"
            "      2 instructions:\n"
            "      BORDER\t3\n"
            "      OP00\n"
            "6013: Graphics 3 (length 5):\n"
            "      0 instructions:\n");
}

// Number 0x8100 (its low byte 0) and length 0x8000 are both unsigned.
TEST(SpectrumPictures, NumberAndLengthAbove32767AreUnsigned) {
  gac::image g(machine::spectrum);
  table_at(g, 0x6000, bytes{0x00, 0x81, 0x00, 0x80, 0x01, 0x01, 0x04});
  g.put(0xE000, g.picture_table({{2, "PAPER 3", {}}}));
  EXPECT_EQ(list_pictures(g),
            "6000: Graphics 33024 (length 32768):\n"
            "      1 instructions:\n"
            "      BORDER\t4\n"
            "e000: Graphics 2 (length 7):\n"
            "      1 instructions:\n"
            "      PAPER\t3\n");
}

// A record at 0xfffe has its length at 0x0000 and its code from 0x0002, below
// the Spectrum's RAM, where every word reads 0x00ff and every byte 0xff; the
// next record is at 0xfffe + 255, wrapped.
TEST(SpectrumPictures, RecordAt0xFFFEWraps) {
  gac::image g(machine::spectrum);
  g.put_word(0xFFFE, 9).point(g.where().graphics, 0xFFFE);
  std::string first = "fffe: Graphics 9 (length 255):\n      255 instructions:\n";
  for (int i = 0; i < 255; i++) first += "      OPff\n";
  first += "00fd: Graphics 255 (length 255):\n";
  std::string out = list_pictures(g);
  EXPECT_EQ(out.substr(0, first.size()), first);
}

TEST(SpectrumPicturesRun, ListsOnePicture) {
  gac::image g(machine::spectrum);
  table_at(g, 0xB000,
           bytes{0x01, 0x00, 0x0D, 0x00, 0x03, 0x10, 0x07, 0x02, 0x10, 0x20, 0x07, 0x05, 0x00,
                 0x00, 0x00});
  gac::outcome o = list_sections(g, "g");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, header +
                       "b000: Graphics 1 (length 13):\n"
                       "      3 instructions:\n"
                       "      INK\t7\n"
                       "      PLOT\t16,32\n"
                       "      CALL\t5\n");
}

TEST(SpectrumPicturesRun, EveryOpcodeInOnePicture) {
  gac::image g(machine::spectrum);
  std::string code, lines;
  for (const opcode_case &c : spectrum_opcodes) {
    code += std::string(c.code) + " ";
    lines += std::string("      ") + c.line + "\n";
  }
  uint16_t at = g.pictures({{4, code, {}}});
  gac::outcome o = list_sections(g, "g");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, header + record_line(at, 4, g.word_at(at + 2)) + "      " +
                       std::to_string(std::size(spectrum_opcodes)) + " instructions:\n" + lines);
}

}  // namespace
