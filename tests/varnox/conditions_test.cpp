// The condition listing's value stack, its three tables and RAND.
#include <gtest/gtest.h>

#include <cstdlib>

#include "capture.h"
#include "varnox/listing.h"
#include "named_game.h"

namespace {

using cond_test::hex4;

constexpr uint16_t at = 0xF000;

// Lists one block, given as mnemonics, from `at` in the named game.
std::string list(const std::string &code, bool verbose = true) {
  gac::image g = cond_test::named_game();
  gac::bytes b = gac::condition_code(code);
  b.push_back(0);
  g.put(at, b);
  gac::load(g);
  return gac::capture(verbose, [] { showcond(at); });
}

std::string repeat(const std::string &s, int n) {
  std::string out;
  for (int i = 0; i < n; i++) out += s;
  return out;
}

TEST(ConditionStack, ModelsWhatTheCodeLeaves) {
  struct stack_case {
    const char *what;
    std::string code, listing;
  } cases[] = {
      {"a 65th push is dropped, so the next pop gives the 64th",
       repeat("PUSH 1 ", 62) + "PUSH 1 PUSH 2 PUSH 3 GOTO GOTO",
       "f000: PUSH\t1\n" + repeat("      PUSH\t1\n", 62) +
           "      PUSH\t2\n      PUSH\t3\n      GOTO\t\t; Barn\n      GOTO\t\t; Attic\n\n"},
      {"a pop of the empty stack gives 0: a room of 0 is <nowhere>; no object or message 0",
       "GOTO MESS GET", "f000: GOTO\t\t; <nowhere>\n      MESS\n      GET\n\n"},
      {"operation 34 leaves t - s: 3 - 5 is 65534, carried and word 254",
       "PUSH 5 PUSH 3 - GOTO PUSH 5 PUSH 3 - NOUN",
       "f000: PUSH\t5\n      PUSH\t3\n      -\n      GOTO\t\t; <carried>\n"
       "      PUSH\t5\n      PUSH\t3\n      -\n      NOUN\t\t; ROPE\n\n"},
      {"END keeps the stack for the next condition", "PUSH 7 END MESS",
       "f000: PUSH\t7\n      END\n\nf003: MESS\t\t; Goodbye\n\n"},
      {"NOT of 0 is 1", "PUSH 0 NOT GET", "f000: PUSH\t0\n      NOT\n      GET\t\t; Coin\n\n"},
      {"SWAP of two unknowns still breaks its line", "ROOM NO1 SWAP",
       "f000: ROOM\n      NO1\n      SWAP\n      \t\n\n"},
      {"TO of two unknowns still breaks its line", "NO2 VBNO TO",
       "f000: NO2\n      VBNO\n      TO\n      \t\n\n"},
      {"IN of two unknowns still breaks its line", "PUSH 1 CTR ROOM IN",
       "f000: PUSH\t1\n      CTR\n      ROOM\n      IN\n      \t\n\n"},
      {"PUSH takes 15 bits: 0x80 0x00 is 0, 0xFF 0xFF is 32767", "#80 #00 #ff #ff",
       "f000: PUSH\t0\n      PUSH\t32767\n\n"},
  };
  for (const stack_case &c : cases) EXPECT_EQ(list(c.code), c.listing) << c.what;
}

TEST(ConditionStack, ValuesUnknownUntilPlayGetNoAnnotation) {
  // ROOM, NO1, NO2, VBNO and CTR stand for values only the running game
  // knows, so nothing that consumes them is named.
  for (const char *unknown : {"ROOM", "NO1", "NO2", "VBNO", "PUSH 3 CTR"})
    for (const char *consumer : {"GOTO", "DESC", "GET", "MESS", "NOUN", "VERB", "ADVE", "CONN"}) {
      std::string out = list(std::string(unknown) + " " + consumer);
      EXPECT_EQ(out.find(';'), std::string::npos) << unknown << " " << consumer << "\n" << out;
      EXPECT_NE(out.find("      " + std::string(consumer) + "\n\n"), std::string::npos) << out;
    }
}

TEST(ConditionStack, EveryBlockStartsEmpty) {
  gac::image g = cond_test::named_game();
  uint16_t high = g.high_priority("PUSH 7");
  uint16_t local = g.local({{1, "PUSH 7"}, {2, "MESS"}});
  uint16_t low = g.low_priority("MESS");
  gac::load(g);
  EXPECT_EQ(gac::capture(true, [] { hpcs(); lcs(); lpcs(); }),
            "High priority conditions:\n" + hex4(high) + ": PUSH\t7\n\n" +
            "Local conditions:\n" +
            hex4(local) + ": Room 1\t\t; Attic\n" + hex4(local + 2) + ": PUSH\t7\n\n" +
            hex4(local + 5) + ": Room 2\t\t; Barn\n" + hex4(local + 7) + ": MESS\n\n" +
            "Low priority conditions:\n" + hex4(low) + ": MESS\n\n");
}

// The local table 05 00 80 07 16 3F 00 00 00: room 5 with PUSH 7, MESS, END.
TEST(LocalConditions, ListsEachRoomsBlockUnderItsRoom) {
  gac::image g = cond_test::named_game();
  uint16_t a = g.place({0x05, 0x00, 0x80, 0x07, 0x16, 0x3F, 0x00, 0x00, 0x00});
  g.point(g.where().lcs, a);
  gac::load(g);
  EXPECT_EQ(gac::capture(false, lcs),
            "Local conditions:\n" + hex4(a) + ": Room 5\n" + hex4(a + 2) +
                ": PUSH\t7\n      MESS\n      END\n\n\n");
  EXPECT_EQ(gac::capture(true, lcs),
            "Local conditions:\n" + hex4(a) + ": Room 5\t\t; Garden\n" + hex4(a + 2) +
                ": PUSH\t7\n      MESS\t\t; Goodbye\n      END\n\n\n");
}

TEST(LocalConditions, TableShapes) {
  struct shape {
    const char *what;
    gac::bytes table;
    std::string listing;  // after the heading; @0 to @9 stand for the table's address + n
  } shapes[] = {
      {"a first word of 0 ends the table at once", {0x00, 0x00, 0x16, 0x00}, ""},
      {"the room number is a word: 00 01 is room 256",
       {0x00, 0x01, 0x00, 0x00, 0x00},
       "@0: Room 256\t\t; <unknown>\n\n"},
      {"after 0x40 the next entry starts at once",
       {0x01, 0x00, 0x80, 0x07, 0x40, 0x02, 0x00, 0x16, 0x00, 0x00, 0x00},
       "@0: Room 1\t\t; Attic\n@2: PUSH\t7\n      OP00\n@5: Room 2\t\t; Barn\n@7: MESS\n\n"},
  };
  for (const shape &s : shapes) {
    gac::image g = cond_test::named_game();
    uint16_t a = g.place(s.table);
    g.point(g.where().lcs, a);
    gac::load(g);
    std::string want = "Local conditions:\n";
    for (size_t i = 0; i < s.listing.size(); i++) {
      if (s.listing[i] == '@') want += hex4(a + (s.listing[++i] - '0'));
      else want += s.listing[i];
    }
    EXPECT_EQ(gac::capture(true, lcs), want) << s.what;
  }
}

TEST(LocalConditions, BlockEndingAtTheTopOfMemoryContinuesAtZero) {
  // On the C64 the image starts at 0x0000: room 1's block ends with the 0 at
  // 0xFFFF, and the next entry, room 9, stands at 0x0000. Its block is the 0
  // at 0x0002 (the noun table's cell, pointed at 0x0000 like the adverbs'),
  // and the word at 0x0003 ends the table.
  gac::image g(gac::machine::c64);
  g.put(0xFFFA, {0x01, 0x00, 0x80, 0x07, 0x3F, 0x00});
  g.put_word(0x0000, 9).point(g.where().nouns, 0).point(g.where().adverbs, 0);
  g.point(g.where().lcs, 0xFFFA);
  gac::load(g);
  EXPECT_EQ(gac::capture(false, lcs),
            "Local conditions:\nfffa: Room 1\nfffc: PUSH\t7\n      END\n\n\n0000: Room 9\n\n");
}

TEST(ConditionTables, EmptyBlocksAndTables) {
  gac::image g(gac::machine::cpc);  // every table points at zeros
  gac::load(g);
  EXPECT_EQ(gac::capture(true, [] { hpcs(); lcs(); lpcs(); }),
            "High priority conditions:\n\nLocal conditions:\nLow priority conditions:\n\n");
}

TEST(ConditionTables, RandDrawsOnceForEveryRandListed) {
  // r mod t, or 0 when t is 0 (also from an empty stack); every RAND draws,
  // so the second and fourth values come from the second and fourth draws.
  srand(1);
  unsigned r[4];
  for (unsigned &v : r) v = static_cast<unsigned>(rand());
  srand(1);
  auto room = [](unsigned n) { return cond_test::note('r', static_cast<uint16_t>(n)); };
  EXPECT_EQ(list("PUSH 0 RAND GOTO PUSH 5 RAND GOTO RAND GOTO PUSH 5 RAND GOTO"),
            "f000: PUSH\t0\n      RAND\n      GOTO" + room(0) + "\n      PUSH\t5\n      RAND\n" +
                "      GOTO" + room(r[1] % 5) + "\n      RAND\n      GOTO" + room(0) +
                "\n      PUSH\t5\n      RAND\n      GOTO" + room(r[3] % 5) + "\n\n");
}

}  // namespace
