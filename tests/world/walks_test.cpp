// The walks over the game's tables: records in order, each walk bounded by
// the first record it comes back to.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game.h"
#include "loaded.h"
#include "world/world.h"

namespace {

TEST(Walks, RecordsInOrderUntilNumberZero) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"A", "LAMP", "ROPE"});
  uint16_t table = g.objects({{3, 2, 1, "A LAMP"}, {1, 5, 0, "A ROPE"}});
  gac::load(g);
  record_walk records(object_table());
  std::vector<int> numbers;
  for (record r; records.next(r);) {
    numbers.push_back(r.number);
    if (r.number == 3) {
      EXPECT_EQ(r.addr, table);
      EXPECT_EQ(object_weight(r), 2);
      EXPECT_EQ(object_start(r), 1);
      text_at t = object_text(r);
      EXPECT_EQ(text_string(t.addr, t.length, letter_case::listing), "A LAMP");
    }
  }
  EXPECT_EQ(numbers, (std::vector<int>{3, 1}));
  record r;
  EXPECT_FALSE(records.next(r)) << "an ended walk stays ended";
}

TEST(Walks, AChainThatNeverEndsStopsWhereItComesBack) {
  // Every byte 1: a message table of records {1, length 1}, three bytes
  // apiece, round and round all of memory. The walk passes each of the 65,536
  // addresses once and stops at the first it comes back to.
  memset(sysram, 1, sizeof sysram);
  pfa = &C64;
  record_walk records(message_table());
  long seen = 0;
  for (record r; records.next(r) && seen <= 65536;) seen++;
  EXPECT_EQ(seen, 65536);
}

TEST(Walks, ExitsAndTheDescriptionAfterThem) {
  gac::image g(gac::machine::cpc);
  g.dictionary({"A", "QUAY", "HUT"});
  g.rooms({{2, 7, {{1, 3}, {4, 9}}, "A QUAY"}, {3, 0, {}, "A HUT"}});
  gac::load(g);
  room_walk rooms;
  room_record r;
  ASSERT_TRUE(rooms.next(r));
  EXPECT_EQ(r.number, 2);
  EXPECT_EQ(room_picture(r), 7);
  exit_walk exits(r.body());
  std::vector<std::pair<int, int>> found;
  for (room_exit e; exits.next(e);) found.push_back({e.direction, e.room});
  EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{1, 3}, {4, 9}}));
  text_at d = room_description(r.body(), r.length);
  EXPECT_EQ(text_string(d.addr, d.length, letter_case::listing), "A QUAY");
  text_at by_number;
  ASSERT_TRUE(room_text_numbered(3, by_number));
  EXPECT_EQ(text_string(by_number.addr, by_number.length, letter_case::listing), "A HUT");
  EXPECT_FALSE(room_text_numbered(9, by_number));
}

}  // namespace
