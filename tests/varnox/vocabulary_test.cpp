// The dictionary and the word tables: finding a token, writing it as stored,
// the vocabulary sections, and tables that never reach their end marker.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "capture.h"
#include "game.h"
#include "image/image.h"
#include "run.h"
#include "varnox/listing.h"

namespace {

using gac::hex4;
using gac::machine;

std::string entry_line(unsigned addr, int number, const std::string &word) {
  return hex4(addr) + ": (" + std::to_string(number) + ") " + word + "\n";
}

const std::string &header = gac::listing_header;

// Arguments that list only the sections whose -s letters are in keep.
std::vector<std::string> only(const std::string &keep, const std::string &path) {
  std::vector<std::string> args = gac::skip_all_but(keep);
  args.push_back(path);
  return args;
}

TEST(FindToken, WalksTheLengthBytesFromTheFirstEntry) {
  gac::image g(machine::spectrum);
  uint16_t d = g.dictionary({"AB", "", "CD"});
  gac::load(g);
  EXPECT_EQ(find_token(0), d + 1);
  EXPECT_EQ(find_token(-4), d + 1);
  EXPECT_EQ(find_token(1), d + 4);  // "AB" takes three bytes
  EXPECT_EQ(find_token(2), d + 5);  // the empty entry is its length byte alone
}

// Synonyms share a word number: both are listed, in stored order.
const std::vector<gac::vocab_entry> synonyms = {{1, "GET"}, {1, "TAKE"}, {2, "DROP"}};

TEST(Vocabulary, ListsEveryEntryWithItsAddressAndNumber) {
  gac::image g(machine::spectrum);
  g.dictionary({"GET", "TAKE", "DROP"});
  g.verbs(synonyms);
  gac::load(g);
  EXPECT_EQ(gac::capture(verbs),
            "Verbs:\n"
            "a54f: (1) GET\n"
            "a552: (1) TAKE\n"
            "a555: (2) DROP\n"
            "\n");
  // Empty tables: the heading and at once the blank line.
  EXPECT_EQ(gac::capture(nouns), "Nouns:\n\n");
  EXPECT_EQ(gac::capture(adverbs), "Adverbs:\n\n");
}

TEST(Vocabulary, WritesTokensAsStoredAndTakesTheLowElevenBitsOfAReference) {
  gac::image g(machine::c64);
  g.dictionary({"A", "Get", "", "DOOR"});
  uint16_t t = g.nouns({{1, "A"}, {2, "Get"}, {3, "DOOR"}, {4, ""}, {255, "A"}});
  g.put_word(static_cast<uint16_t>(t + 7), 0xF800 | 3);  // DOOR, bits 15-11 set
  gac::load(g);
  EXPECT_EQ(gac::capture(nouns),
            "Nouns:\n" + entry_line(t, 1, "A") +  // stored as 0xC1: one character
                entry_line(t + 3, 2, "Get") + entry_line(t + 6, 3, "DOOR") +
                // An empty token's characters start at the next entry's length
                // byte: writing goes by bit 7 alone.
                entry_line(t + 9, 4, "\x04" "DOOR") + entry_line(t + 12, 255, "A") + "\n");
  EXPECT_EQ(gac::capture([&] { print_word(t, 3); }), "DOOR");
}

TEST(PrintWord, WritesTheFirstMatchingEntryOnly) {
  gac::image g(machine::cpc);
  g.dictionary({"GET", "TAKE", "DROP"});
  uint16_t t = g.nouns(synonyms);
  gac::load(g);
  struct {
    uint8_t number;
    const char *written;
  } cases[] = {{1, "GET"}, {2, "DROP"}, {0, ""}, {3, ""}};
  for (const auto &c : cases)
    EXPECT_EQ(gac::capture([&] { print_word(t, c.number); }), c.written) << int(c.number);
}

// A noun table at the top of a Spectrum's memory with no end marker: its walk
// wraps to 0x0000, where every byte below 0x4000 reads 0xFF (word 255, token
// 255 from the 0x00FF that a word reads there), and ends at the first entry in
// the unloaded screen memory from 0x4000, which reads 0.
TEST(Vocabulary, WalksOnPastTheTopOfMemoryToTheFirstEndMarker) {
  gac::image g(machine::spectrum);
  std::vector<std::string> tokens = {"ZERO"};
  tokens.resize(255);
  tokens.insert(tokens.end(), {"ROM", "GET", "TAKE"});
  g.dictionary(tokens);
  gac::bytes table = g.word_table({{1, "GET"}, {2, "TAKE"}});
  table.pop_back();  // no end marker
  g.put(0xFFFA, table).point(g.where().nouns, 0xFFFA);
  gac::load(g);

  std::string expected = "Nouns:\n" + entry_line(0xFFFA, 1, "GET") + entry_line(0xFFFD, 2, "TAKE");
  for (unsigned a = 0; a < 0x3FFF; a += 3) expected += entry_line(a, 255, "ROM");
  expected += entry_line(0x3FFF, 255, "ZERO");  // its reference is read at 0x4000
  EXPECT_EQ(gac::capture(nouns), expected + "\n");
  EXPECT_EQ(gac::capture([] { print_word(0xFFFA, 255); }), "ROM");
  EXPECT_EQ(gac::capture([] { print_word(0xFFFA, 7); }), "");
}

// Every loaded image holds a 0 (the punctuation table begins with one), and a
// 3-byte stride meets every address, so only a doctored memory image keeps a
// word table walk from its end marker: it stops when it comes back to where it
// started, each entry listed once.
TEST(Vocabulary, TableWalkStopsWhereItStartedWhenNoByteIsZero) {
  gac::load(gac::image(machine::c64));
  memset(sysram, 0x81, sizeof sysram);  // word 129, one-character token "\x01"
  std::string expected;
  for (unsigned k = 0; k < 65536; k++) expected += entry_line(0x1000 + 3 * k, 129, "\x01");
  EXPECT_TRUE(gac::capture([] { dump_words(0x1000); }) == expected);
  EXPECT_EQ(gac::capture([] { print_word(0x1000, 2); }), "");
}

// A CPC image in which no byte has bit 7 set: nothing ends a token, so each is
// written for 65,536 characters (the whole of memory from its first character
// on, as loaded) and no further; its line and the table still go on.
class UnendedTokens : public ::testing::Test {
 protected:
  void SetUp() override {
    dict = g.dictionary({"GO", "RUN"});
    g.verbs({{1, "GO"}, {2, "RUN"}});
    for (unsigned a = 0; a < 65536; a++) {
      uint16_t p = static_cast<uint16_t>(a);
      if (g.at(p) & 0x80) g.put_byte(p, g.at(p) & 0x7F);
    }
  }
  // What 65,536 characters from addr are, with the CPC's unloaded memory 0.
  std::string memory_from(uint16_t addr) const {
    std::string s;
    for (unsigned i = 0; i < 65536; i++) {
      uint16_t a = static_cast<uint16_t>(addr + i);
      s += static_cast<char>(a >= 0x1B00 && a < 0xC000 ? g.at(a) : 0);
    }
    return s;
  }
  std::string listing() const {
    return "Verbs:\n4100: (1) " + memory_from(static_cast<uint16_t>(dict + 1)) +
           "\n4103: (2) " + memory_from(static_cast<uint16_t>(dict + 4)) + "\n\n";
  }

  gac::image g{machine::cpc};
  uint16_t dict = 0;
};

TEST_F(UnendedTokens, EachTokenStopsAfterTheWholeOfMemory) {
  gac::load(g);
  EXPECT_TRUE(gac::capture(verbs) == listing());
  EXPECT_TRUE(gac::capture([] { print_word(0x4100, 2); }) ==
              memory_from(static_cast<uint16_t>(dict + 4)));
}

// In packed text the character limit ends such a token first.
TEST_F(UnendedTokens, ADecodedTokenStopsAtTheLimit) {
  uint16_t text = g.place(gac::pack({{0, 0, 1}}));  // RUN, capitalised
  gac::load(g);
  std::string all = memory_from(static_cast<uint16_t>(dict + 4)), expected;
  for (size_t i = 0; i < 65535; i++) {
    uint8_t c = static_cast<uint8_t>(all[i]);
    expected += static_cast<char>(i > 0 && (c & 0x40) ? c | 0x20 : c);
    if ((i + 1) % 73 == 0) expected += "\n      ";
  }
  EXPECT_TRUE(gac::capture([&] { show_message(text, 2); }) == expected + "...");
}

TEST_F(UnendedTokens, ListedByTheProgram) {
  std::string path = gac::scratch_dir() + "/unended.sna";
  g.write(path);
  gac::outcome o = gac::run_varnox(only("v", path));
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.status, 0);
  EXPECT_TRUE(o.out == header + listing()) << "listing of " << o.out.size() << " bytes differs";
}

TEST(VocabularyProgram, ListsTheThreeSections) {
  gac::image g(machine::spectrum);
  g.dictionary({"GET", "TAKE", "DROP", "LAMP", "QUIETLY"});
  g.verbs(synonyms);
  uint16_t n = g.nouns({{7, "LAMP"}});
  uint16_t a = g.adverbs({{1, "QUIETLY"}});
  std::string path = gac::scratch_dir() + "/vocabulary.sna";
  g.write(path);
  gac::outcome o = gac::run_varnox(only("vna", path));
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, header +
                       "Verbs:\n"
                       "a54f: (1) GET\n"
                       "a552: (1) TAKE\n"
                       "a555: (2) DROP\n"
                       "\n"
                       "Nouns:\n" +
                       entry_line(n, 7, "LAMP") + "\n"
                       "Adverbs:\n" +
                       entry_line(a, 1, "QUIETLY") + "\n");
}

}  // namespace
