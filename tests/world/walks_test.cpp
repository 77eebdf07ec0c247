// The walks over the game's tables: records in order, each walk covering
// the image at most once, a record too short for its fields ending its
// table, and a room's exits ending inside its record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "damaged.h"
#include "game.h"
#include "loaded.h"
#include "world/world.h"

namespace {

TEST(Walks, RecordsInOrderUntilNumberZero) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"A", "LAMP", "ROPE"});
  uint16_t table = g.objects({{3, 2, 1, "A LAMP"}, {1, 5, 0, "A ROPE"}});
  gac::load(g);
  record_walk records(object_records);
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
  exit_walk exits(r.body(), r.length);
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

// The addresses of every record a walk hands out.
std::vector<uint16_t> walked(const record_table &table) {
  std::vector<uint16_t> at;
  record_walk records(table);
  for (record r; records.next(r) && at.size() <= 65536;) at.push_back(r.addr);
  return at;
}
std::vector<uint16_t> walked_rooms() {
  std::vector<uint16_t> at;
  room_walk rooms;
  for (room_record r; rooms.next(r) && at.size() <= 65536;) at.push_back(r.addr);
  return at;
}

// Each look-up both ways: walked afresh, and from the remembered index.
template <typename F>
void both_ways(F check) {
  for (bool remembered : {false, true}) {
    SCOPED_TRACE(remembered ? "remembered" : "fresh");
    remember_lookups(remembered);
    check();
  }
  remember_lookups(false);
}

std::string room_text(uint16_t n) {
  text_at t;
  if (!room_text_numbered(n, t)) return "<none>";
  return text_string(t.addr, t.length, letter_case::listing);
}

TEST(Walks, ATableThatLapsTheImageEndsWhereItsStepsCoverIt) {
  gac::lapping_records l;
  gac::load(l.g);
  for (const record_table *table : {&message_records, &object_records}) {
    std::vector<uint16_t> at = walked(*table);
    ASSERT_EQ(at.size(), size_t{gac::lapping_records::records});
    EXPECT_EQ(at.front(), gac::lapping_records::first);
    EXPECT_EQ(at.back(), gac::lapping_records::first - 1) << "wrapped, 65,535 bytes on";
  }
  both_ways([] {
    record r;
    EXPECT_TRUE(message_numbered(255, r));
    EXPECT_FALSE(message_numbered(7, r));
    EXPECT_FALSE(object_numbered(7, r));
  });

  // Records of 3 bytes throughout: 21,846 of them, the last where the steps
  // add up to 65,535, though each position the walk meets is a new one.
  memset(sysram, 1, sizeof sysram);
  pfa = &C64;
  EXPECT_EQ(walked(message_records).size(), 21846u);

  // A room's length of 0xFFFF puts the next record 3 bytes on: one step
  // covers the image.
  gac::lapping_rooms rooms;
  gac::load(rooms.g);
  EXPECT_EQ(walked_rooms(), std::vector<uint16_t>{rooms.room});
  both_ways([] {
    EXPECT_EQ(room_text(1), "A dark hall");
    EXPECT_EQ(room_text(gac::lapping_rooms::unread), "<none>");
  });
}

// A room number from carried_room up is no room, though a record of the
// table has it: found neither walked afresh nor remembered (whose index
// stops below it).
TEST(Walks, ACarriedRoomNumberIsNoRoomOfTheTable) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"A", "HUT"});
  g.rooms({{1, 0, {}, "A HUT"}, {carried_room, 0, {}, "A"}, {0xFFFF, 0, {}, "A"}});
  gac::load(g);
  both_ways([] {
    EXPECT_EQ(room_text(1), "A HUT");
    EXPECT_EQ(room_text(carried_room), "<none>");
    EXPECT_EQ(room_text(0xFFFF), "<none>");
  });
}

// An object or a room of length 0, 1 or 2 is handed out and ends its table;
// one of length 3 holds its fields, and the walk goes on after it.
TEST(Walks, ARecordTooShortForItsFieldsIsTheLast) {
  for (bool room : {false, true}) {
    for (int length : {0, 1, 2, 3}) {
      SCOPED_TRACE((room ? "room of length " : "object of length ") + std::to_string(length));
      gac::short_record s(room, length);
      gac::load(s.g);
      std::vector<uint16_t> at = room ? walked_rooms() : walked(object_records);
      ASSERT_FALSE(at.empty());
      EXPECT_EQ(at.front(), s.record);
      if (length == 3) {
        EXPECT_EQ(at.size(), 2u);
        continue;
      }
      EXPECT_EQ(at.size(), 1u);
      // The number where the next record would start.
      const uint16_t next_object[] = {5, 3, 2};
      const uint16_t next_room = static_cast<uint16_t>(room_table() + 4 + length);
      both_ways([&] {
        record r;
        if (room) {
          EXPECT_EQ(room_text(1), "Hall");
          EXPECT_EQ(room_text(peek2(next_room)), "<none>");
          return;
        }
        ASSERT_TRUE(object_numbered(1, r));
        text_at t = object_text(r);
        EXPECT_EQ(t.length, 253 + length);
        EXPECT_EQ(text_string(t.addr, t.length, letter_case::listing), "Key");
        EXPECT_FALSE(object_numbered(next_object[length], r));
      });
    }
  }
}

// The direction at offset 6 + 3k of a room's record is read only while
// 6 + 3k is within its length; past that the list ends as at a 0, and the
// description follows one byte on, with what the length leaves.
TEST(Walks, ARoomsExitsEndInsideItsRecord) {
  const struct {
    uint16_t length;
    unsigned exits;
    uint8_t description;  // its length
  } cases[] = {
      {0, 0, 253}, {2, 0, 255}, {5, 0, 2}, {6, 1, 0},
      {8, 1, 2},   {9, 2, 0},   {11, 2, 2}, {12, 3, 0},
      {0xFFFF, 21844, 0},  // the last exit at offset 65,535
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.length);
    // Every byte 1: no 0 ever ends a list.
    memset(sysram, 1, sizeof sysram);
    pfa = &C64;
    const uint16_t record = 0x4000, body = record + 4;
    sysram[record + 2] = static_cast<uint8_t>(c.length & 0xFF);
    sysram[record + 3] = static_cast<uint8_t>(c.length >> 8);
    exit_walk exits(body, c.length);
    unsigned count = 0;
    for (room_exit e; exits.next(e); count++)
      ASSERT_EQ(e.addr, static_cast<uint16_t>(body + 2 + 3 * count));
    EXPECT_EQ(count, c.exits);
    text_at d = room_description(body, c.length);
    EXPECT_EQ(d.addr, static_cast<uint16_t>(record + 6 + 3 * c.exits + 1));
    EXPECT_EQ(d.length, c.description);
  }
}

}  // namespace
