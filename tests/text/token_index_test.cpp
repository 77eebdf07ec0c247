// The dictionary's token index: once the image is loaded for good, every
// token's address comes from one walk of the dictionary, and it must be where
// a fresh walk from the first entry arrives, whatever the dictionary holds
// and wherever it runs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game.h"
#include "image/image.h"
#include "run.h"
#include "text/text.h"
#include "world/world.h"

namespace {

using gac::machine;

// Writes the game's snapshot and loads it as a run does, for good: into an
// image as a fresh process has it, all zero, whatever another test in this
// process loaded where a .sna leaves memory as it was (0x4000 to 0x5BFF).
void load_for_good(const gac::image &g) {
  std::string path = gac::scratch_dir() + "/tokens.snapshot";
  g.write(path);
  memset(sysram, 0, sizeof sysram);
  load_snapshot(path.c_str());
  remember_lookups(true);
}

gac::image game(machine m) {
  gac::image g(m);
  g.dictionary({"NORTH", "LAMP", "KEY"});
  g.verbs({{1, "NORTH"}});
  g.nouns({{1, "LAMP"}, {2, "KEY"}});
  g.messages({{1, "Lamp."}, {2, "Key north."}});
  return g;
}

// Where the whole walk goes: from a Spectrum's 0xFFFC "ABC" ends at 0xFFFF,
// the next entry starts at 0x0000, below the lowest loaded address, where
// every length reads 0xFF, so entries 1 to 64 are 256 bytes apart up to
// 0x4000, whose zeros make entries of one byte each.
TEST(TokenIndex, FollowsTheWalkRoundTheTopOfMemoryAndThroughUnloadedMemory) {
  gac::image g = game(machine::spectrum);
  g.dictionary_at(0xFFFC, {"ABC"});
  load_for_good(g);
  const struct {
    int token;
    uint16_t addr;
  } expected[] = {{0, 0xFFFD}, {1, 0x0001}, {2, 0x0101}, {64, 0x3F01}, {65, 0x4001}, {66, 0x4002}};
  for (const auto &e : expected) {
    EXPECT_EQ(find_token(e.token), e.addr) << "token " << e.token;
    EXPECT_EQ(walk_to_token(e.token), e.addr) << "token " << e.token;
  }
  remember_lookups(false);
}

TEST(TokenIndex, GivesWhatAFreshWalkGivesForEveryTokenNumber) {
  struct fixture {
    const char *what;
    gac::image game;
  } fixtures[] = {
      {"a dictionary of three words, then the word tables and the messages",
       game(machine::spectrum)},
      {"the same on the CPC", game(machine::cpc)},
      // The C64 keeps its table cells at 0x0002 to 0x0014: the walk runs
      // from the top of memory into them.
      {"a C64 dictionary that wraps at 0xFFFF into the table cells",
       game(machine::c64).point(gac::layout_of(machine::c64).tokens, 0xFFF0)},
      {"a Spectrum dictionary that starts below the lowest loaded address",
       game(machine::spectrum).point(gac::layout_of(machine::spectrum).tokens, 0x3F00)},
      {"a Spectrum dictionary pointed at the verb table",
       game(machine::spectrum)
           .point(gac::layout_of(machine::spectrum).tokens, gac::layout_of(machine::spectrum).verbs)},
  };
  for (const fixture &f : fixtures) {
    load_for_good(f.game);
    for (int n = -1; n < 2048; n++) {
      if (find_token(n) != walk_to_token(n)) {
        ADD_FAILURE() << f.what << ": token " << n << " at " << gac::hex4(find_token(n))
                      << ", a fresh walk says " << gac::hex4(walk_to_token(n));
        break;
      }
    }
  }
  remember_lookups(false);
}

// Loading another image and remembering again forgets the first index.
TEST(TokenIndex, IsForgottenWithTheImageLoadedBefore) {
  gac::image first = game(machine::spectrum);
  first.dictionary_at(0x9000, {"AB", "CD", "EF"});
  gac::image second = game(machine::spectrum);
  second.dictionary_at(0x9000, {"ABCD", "E", "F"});
  load_for_good(first);
  EXPECT_EQ(find_token(2), 0x9007);
  load_for_good(second);
  EXPECT_EQ(find_token(2), 0x9008);
  EXPECT_EQ(walk_to_token(2), 0x9008);
  remember_lookups(false);
}

}  // namespace
