// The picture table's records on each machine, and the custom font's place.
#include <gtest/gtest.h>

#include <vector>

#include "damaged.h"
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

// A table that laps the image ends once its steps (the length on the
// Spectrum, 4 + length on the others) add up to 65,536, without reading the
// picture inside the first that the position has come to; short of that a
// step may wrap past 0xFFFF.
TEST(Pictures, ATableThatLapsTheImageEndsWhereItsStepsCoverIt) {
  using l = gac::lapping_pictures;
  for (gac::machine m : {gac::machine::spectrum, gac::machine::cpc, gac::machine::c64}) {
    SCOPED_TRACE(static_cast<int>(m));
    for (auto [second_step, walked] :
         {std::pair{uint16_t{0xB010}, std::vector<uint16_t>{l::first, l::second}},
          std::pair{uint16_t{0xAFF0}, std::vector<uint16_t>{l::first, l::second, l::short_of}}}) {
      gac::load(gac::lapping_pictures(m, second_step).g);
      picture_walk records;
      std::vector<uint16_t> at;
      for (picture_record r; records.next(r) && at.size() < 10;) at.push_back(r.addr);
      EXPECT_EQ(at, walked) << second_step;
    }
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
