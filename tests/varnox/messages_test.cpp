// The message section: each record of the message table with its text
// decoded, and a chain of records that comes back on itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "capture.h"
#include "game.h"
#include "run.h"
#include "varnox/listing.h"

namespace {

using gac::hex4;
using gac::machine;

std::string message_lines(unsigned addr, int number, int length, const std::string &text) {
  return hex4(addr) + ": Message " + std::to_string(number) + " (length " +
         std::to_string(length) + "):\n      " + text + "\n";
}

const std::string &header = gac::listing_header;

// Arguments that list only the sections whose -s letters are in keep.
std::vector<std::string> only(const std::string &keep, const std::string &path) {
  std::vector<std::string> args = gac::skip_all_but(keep);
  args.push_back(path);
  return args;
}

TEST(Messages, ListsEachRecordUnderItsAddressLine) {
  gac::image g(machine::spectrum);
  g.dictionary({"THE", "CAT"});
  g.put(0xB010, g.message_table({{1, "The cat.  CAT"}, {2, ""}, {255, "CAT"}}))
      .point(g.where().messages, 0xB010);
  gac::load(g);
  EXPECT_EQ(gac::capture(messages),
            "b010: Message 1 (length 8):\n"
            "      The cat.  CAT\n"
            "b01a: Message 2 (length 0):\n"
            "      \n"
            "b01c: Message 255 (length 2):\n"
            "      CAT\n");
}

TEST(Messages, AnEmptyTableListsNothing) {
  gac::image g(machine::c64);
  g.messages({});
  gac::load(g);
  EXPECT_EQ(gac::capture(messages), "");
}

// An odd length takes its last text word's high byte from the byte after the
// text: here the next record's number, 0x10, which makes it "Cat" and a full
// stop.
TEST(Messages, AnOddLengthReadsOneBytePastTheText) {
  gac::image g(machine::cpc);
  g.dictionary({"THE", "CAT"});
  gac::bytes the_and_low_byte_of_cat = gac::pack({{0, 1, 0}});
  the_and_low_byte_of_cat.push_back(0x01);
  uint16_t m = g.packed_messages({{1, the_and_low_byte_of_cat}, {16, g.text("CAT")}});
  gac::load(g);
  EXPECT_EQ(gac::capture(messages),
            message_lines(m, 1, 3, "The Cat.") + message_lines(m + 5, 16, 2, "CAT"));
}

TEST(Messages, WrapsALongTextUnderTheIndent) {
  gac::image g(machine::spectrum);
  g.dictionary({"CAT"});
  uint16_t m = g.messages({{3, std::string(69, '.') + "CAT!"}});
  gac::load(g);
  EXPECT_EQ(gac::capture(messages),
            message_lines(m, 3, 4, std::string(69, '.') + "CAT!\n      "));
}

// A record chain that runs through the whole of a C64's memory and back to its
// first record. The records are 257 bytes (a few shorter, so that none has a
// single byte of text) and each text ends at its first word; the header bytes
// stay clear of the message table's cell, the punctuation table and the
// unloaded 0xFFFF.
struct record {
  uint16_t at;
  int number;
  int length;
};

class MessageLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    unsigned at = start, left = 65536;
    while (left > 0) {
      unsigned step = left <= 257 ? left : (left - 257 == 1 || left - 257 == 3) ? 253 : 257;
      chain.push_back({static_cast<uint16_t>(at), static_cast<int>(chain.size() % 255) + 1,
                       static_cast<int>(step - 2)});
      at += step;
      left -= step;
    }
    const gac::layout &l = g.where();
    for (const record &r : chain) {
      for (unsigned i = 0; i < (r.length >= 2 ? 4u : 2u); i++) {
        uint16_t a = static_cast<uint16_t>(r.at + i);
        ASSERT_FALSE(a == l.messages || a == l.messages + 1 || a == 0xFFFF ||
                     (a >= l.magic && a < l.magic + 8))
            << hex4(a);
      }
      g.put_byte(r.at, static_cast<uint8_t>(r.number));
      g.put_byte(static_cast<uint16_t>(r.at + 1), static_cast<uint8_t>(r.length));
      if (r.length >= 2) g.put(static_cast<uint16_t>(r.at + 2), gac::pack({{3, 0, 0}}));
    }
    g.point(l.messages, start);
  }
  // Each record once, and the walk ends where it began.
  std::string listing() const {
    std::string s;
    for (const record &r : chain) s += message_lines(r.at, r.number, r.length, "");
    return s;
  }

  static constexpr uint16_t start = 0x1000;
  gac::image g{machine::c64};
  std::vector<record> chain;
};

TEST_F(MessageLoop, StopsBeforeTheFirstRecordComesRound) {
  ASSERT_EQ(chain.size(), 256u);
  gac::load(g);
  EXPECT_EQ(gac::capture(messages), listing());
}

TEST_F(MessageLoop, ListedByTheProgram) {
  std::string path = gac::scratch_dir() + "/loop.vsf";
  g.write(path);
  gac::outcome o = gac::run_varnox(only("m", path));
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, header + listing());
}

TEST(MessagesProgram, ListsTheMessageSection) {
  gac::image g(machine::spectrum);
  g.dictionary({"THE", "CAT"});
  g.put(0xB010, g.message_table({{1, "The cat.  CAT"}, {2, ""}, {3, std::string(71, '.') + "CAT"}}))
      .point(g.where().messages, 0xB010);
  std::string path = gac::scratch_dir() + "/messages.sna";
  g.write(path);
  gac::outcome o = gac::run_varnox(only("m", path));
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, header +
                       "b010: Message 1 (length 8):\n"
                       "      The cat.  CAT\n"
                       "b01a: Message 2 (length 0):\n"
                       "      \n"
                       "b01c: Message 3 (length 4):\n"
                       "      " + std::string(71, '.') + "CA\n"
                       "      T\n");
}

}  // namespace
