// The picture table's records on each machine, and the custom font's place.
#include <gtest/gtest.h>

#include <vector>

#include "game.h"
#include "loaded.h"
#include "pictures/pictures.h"

namespace {

TEST(Pictures, EachMachineFindsTheNextRecordByItsOwnLength) {
  for (gac::machine m : {gac::machine::spectrum, gac::machine::cpc, gac::machine::c64}) {
    SCOPED_TRACE(static_cast<int>(m));
    gac::image g(m);
    gac::bytes palette(m == gac::machine::cpc ? 8 : 5, 0);
    g.pictures({{1, "PLOT 1 2", palette}, {4, "PLOT 3 4 PLOT 5 6", palette}});
    gac::load(g);
    picture_walk records;
    std::vector<int> numbers;
    for (picture_record r; records.next(r);) numbers.push_back(r.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 4}));
  }
}

TEST(Pictures, ACustomFontLiesAbove0x5AFF) {
  gac::image g(gac::machine::spectrum);
  for (uint16_t chars : {0x3C00, 0x59FF, 0x5A00, 0xF000}) {
    g.chars(chars);
    gac::load(g);
    uint16_t base;
    EXPECT_EQ(custom_font(base), chars >= 0x5A00) << chars;
    EXPECT_EQ(base, static_cast<uint16_t>(chars + 256));
  }
}

}  // namespace
