// A game stored as GAC's editor stores one (every text closed by a word of
// punctuation entry 0, every word table's reference in mode 2) plays the same
// whether or not the engine keeps its two choices for games stored
// otherwise: a text that also ends with its record's length, and words
// compared in capitals whatever their references' case mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run.h"
#include "text/text.h"
#include "tiny_game.h"

namespace {

using engine_test::played;
using engine_test::played_snapshot;

play_options without(bool text_ends_at_length, bool words_in_capitals) {
  play_options o;
  o.text_ends_at_length = text_ends_at_length;
  o.words_in_capitals = words_in_capitals;
  return o;
}

// Each choice switched off, and both.
const play_options switched_off[] = {without(false, true), without(true, false),
                                     without(false, false)};

// Where two transcripts part, with a little of each from there: empty when
// they are the same (a transcript of thousands of turns is too long to show
// whole).
std::string parting(const std::string &a, const std::string &b) {
  if (a == b) return "";
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) at++;
  size_t from = at < 40 ? 0 : at - 40;
  return "they part at byte " + std::to_string(at) + ":\n" + a.substr(from, 120) + "\n---\n" +
         b.substr(from, 120);
}

void plays_the_same(const std::string &snapshot, const std::vector<std::string> &lines) {
  engine_test::result kept = played_snapshot(snapshot, lines, {});
  for (const play_options &o : switched_off) {
    SCOPED_TRACE(std::string("text ends at its length: ") + (o.text_ends_at_length ? "on" : "off") +
                 ", words in capitals: " + (o.words_in_capitals ? "on" : "off"));
    engine_test::result r = played_snapshot(snapshot, lines, o);
    EXPECT_EQ(parting(r.screen, kept.screen), "");
    EXPECT_EQ(parting(r.trace, kept.trace), "");
  }
}

std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(text.substr(from, end - from));
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

TEST(Storage, TheExamplePlaysItsWalkthroughsTheSameWithoutTheChoices) {
  for (const char *snapshot : {"skerry.sna", "skerry-cpc.sna", "skerry.vsf"}) {
    for (const char *walk : {"win", "loss"}) {
      SCOPED_TRACE(std::string(snapshot) + ", " + walk);
      plays_the_same(std::string(VARNOX_EXAMPLE_DIR) + "/" + snapshot,
                     lines_of(gac::read_file(std::string(VARNOX_SOURCE_DIR) +
                                             "/tests/varnox-play/walkthroughs/" + walk + ".in")));
    }
  }
}

std::vector<std::string> words_of(uint16_t table) {
  std::vector<std::string> words;
  word_walk walk(table);
  for (word_entry e; walk.next(e);) words.push_back(token_string(find_token(e.token)));
  return words;
}

// full.sna, the benchmark's game that fills memory, through 3,000 lines of its
// own verbs and nouns drawn at random (some two commands joined by AND),
// which its exits and conditions answer.
TEST(Storage, FullSnaPlaysTheSameWithoutTheChoices) {
  load_snapshot(VARNOX_BENCH_FULL_SNA);
  std::vector<std::string> verbs = words_of(verb_table()), nouns = words_of(noun_table());
  ASSERT_FALSE(verbs.empty());
  ASSERT_FALSE(nouns.empty());
  uint32_t s = 1;
  auto pick = [&](const std::vector<std::string> &from) {
    s = s * 1103515245u + 12345u;
    return from[(s >> 16) % from.size()];
  };
  std::vector<std::string> lines;
  for (int i = 0; i < 3000; i++) {
    std::string line = pick(verbs) + " " + pick(nouns);
    if (i % 7 == 0) line += " and " + pick(verbs);
    lines.push_back(line);
  }
  engine_test::result kept = played_snapshot(VARNOX_BENCH_FULL_SNA, lines, {});
  EXPECT_NE(kept.trace.find("\nlow priority "), std::string::npos)
      << "no condition of the low priority table held";
  plays_the_same(VARNOX_BENCH_FULL_SNA, lines);
}

// The tiny game stored otherwise, its references in mode 0 and its texts
// open, needs both choices: without the first, its texts run on into the
// next record; without the second, "look" is Look and no longer answers to
// LOOK. Stored as GAC stores it, it needs neither.
TEST(Storage, AGameStoredOtherwiseNeedsTheChoices) {
  engine_test::tiny t{"", "IF ( VERB ( 5 ) ) MESS ( 1 ) END"};
  std::vector<std::string> lines = {"look"};
  gac::image otherwise = t.build();
  std::string kept = played(otherwise, lines, play_options{}).screen;
  EXPECT_EQ(engine_test::after_first({kept, ""}, lines), "ONE\nWHAT NOW?");
  EXPECT_NE(played(otherwise, lines, without(false, true)).screen, kept);
  EXPECT_EQ(engine_test::after_first(played(otherwise, lines, without(true, false)), lines),
            "PARDON?\nWHAT NOW?");
  t.as_gac_stores = true;
  gac::image stored = t.build();
  for (const play_options &o : switched_off) EXPECT_EQ(played(stored, lines, o).screen, kept);
}

}  // namespace
