// The record walk all three machines share: where the picture table ends.
#include <gtest/gtest.h>

#include "capture.h"
#include "picture_listing.h"
#include "varnox/listing.h"

namespace {

using gac::bytes;
using gac::machine;
using namespace pictures_test;

// One picture, "PLOT 1 2", and how each machine lists it.
struct plot_record {
  machine m;
  const char *name;
  uint16_t at;       // where the test puts the table
  unsigned length;   // the length the record stores
  std::string body;  // the lines after the header line
};

const plot_record plot_records[] = {
    {machine::spectrum, "Spectrum", 0x6000, 8, "      1 instructions:\n      PLOT\t1,2\n"},
    {machine::c64, "C64", 0xC000, 8, "      Palette: 00 00 00 00 00 \n      PLOT\t1,2\n"},
    {machine::cpc, "CPC", 0x5000, 11,
     "      Palette: 00 00 00 00 00 00 00 00 \n      PLOT\t1,2\n"},
};

bytes plot_table(const gac::image &g, int number) {
  return g.picture_table({{number, "PLOT 1 2", {}}});
}

bytes concat(std::initializer_list<bytes> parts) {
  bytes all;
  for (const bytes &p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(PictureTable, FirstRecordNumberedZeroWritesNothing) {
  for (const plot_record &r : plot_records) {
    SCOPED_TRACE(r.name);
    gac::image g(r.m);
    table_at(g, r.at, concat({{0x00, 0x00, 0x0D, 0x00}, plot_table(g, 1)}));
    EXPECT_EQ(list_pictures(g), "");
  }
}

// A record numbered 2 with a length of 0 to 4 ends the table unwritten, with a
// record 3 directly after its header that a walk going on would reach.
TEST(PictureTable, LengthOfFourOrLessEndsTheTableUnwritten) {
  for (const plot_record &r : plot_records) {
    for (uint8_t length = 0; length <= 4; length++) {
      SCOPED_TRACE(std::string(r.name) + " length " + std::to_string(length));
      gac::image g(r.m);
      bytes first = plot_table(g, 1);
      first.resize(first.size() - 4);  // without its end record
      table_at(g, r.at, concat({first, {0x02, 0x00, length, 0x00}, plot_table(g, 3)}));
      EXPECT_EQ(list_pictures(g), record_line(r.at, 1, r.length) + r.body);
    }
  }
}

// Records 1, 2 and 3, where record 3's length (0xfff0) leads back to record 2:
// the walk stops there, having listed each record once.
TEST(PictureTable, ChainLoopingBackEndsTheListing) {
  gac::image g(machine::spectrum);
  table_at(g, 0x6000, concat({{0x01, 0x00, 0x10, 0x00}, bytes(12, 0)}));
  g.put(0x6010, concat({{0x02, 0x00, 0x10, 0x00}, bytes(12, 0)}));
  g.put(0x6020, bytes{0x03, 0x00, 0xF0, 0xFF, 0x00});
  EXPECT_EQ(list_pictures(g),
            "6000: Graphics 1 (length 16):\n      0 instructions:\n"
            "6010: Graphics 2 (length 16):\n      0 instructions:\n"
            "6020: Graphics 3 (length 65520):\n      0 instructions:\n");
}

// The same on the CPC and the C64, where a record's length leaves out its
// header: record 3 at +24, of length 0xfff0, leads back to record 2 at +12.
// Its body covers nearly all of memory, so only the header lines are compared.
TEST(PictureTable, ChainLoopingBackEndsTheListingOnCpcAndC64) {
  for (const plot_record &r : plot_records) {
    if (r.m == machine::spectrum) continue;
    SCOPED_TRACE(r.name);
    gac::image g(r.m);
    table_at(g, r.at, concat({{0x01, 0x00, 0x08, 0x00}, bytes(8, 0)}));
    g.put(static_cast<uint16_t>(r.at + 12), concat({{0x02, 0x00, 0x08, 0x00}, bytes(8, 0)}));
    g.put(static_cast<uint16_t>(r.at + 24), bytes{0x03, 0x00, 0xF0, 0xFF});
    EXPECT_EQ(item_lines(list_pictures(g)),
              record_line(r.at, 1, 8) + record_line(static_cast<uint16_t>(r.at + 12), 2, 8) +
                  record_line(static_cast<uint16_t>(r.at + 24), 3, 0xFFF0));
  }
}

TEST(PictureTableRun, ChainLoopingBackEndsTheListing) {
  gac::image g(machine::spectrum);
  table_at(g, 0x6000, concat({{0x01, 0x00, 0x10, 0x00}, {0x01, 0x01, 0x05}, bytes(9, 0)}));
  g.put(0x6010, bytes{0x02, 0x00, 0xF0, 0xFF, 0x00});
  gac::outcome o = list_sections(g, "g");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, header +
                       "6000: Graphics 1 (length 16):\n      1 instructions:\n      BORDER\t5\n"
                       "6010: Graphics 2 (length 65520):\n      0 instructions:\n");
}

}  // namespace
