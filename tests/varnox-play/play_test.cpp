// varnox-play through the real binary: the example played to its endings on
// every machine, the transcript of a small game, the cut of a long line, the
// trace on standard error, and the command line.
//
// The walkthroughs' .out files are the expected transcripts of
// `varnox-play --seed 1 SNAPSHOT < NAME.in` for every snapshot the example
// target writes.
#include <gtest/gtest.h>

#include <string>

#include "game.h"
#include "run.h"

namespace {

const char *const example_snapshots[] = {"skerry.sna", "skerry-cpc.sna", "skerry.vsf"};

std::string walkthrough(const std::string &name) {
  return std::string(VARNOX_SOURCE_DIR) + "/tests/varnox-play/walkthroughs/" + name;
}

gac::outcome play(const std::vector<std::string> &args, const std::string &input) {
  return gac::run_fed(VARNOX_PLAY_BIN, args, input);
}

TEST(Walkthroughs, TheExamplePlaysToEachEndingOnEveryMachine) {
  for (const char *name : {"win", "loss"}) {
    std::string in = gac::read_file(walkthrough(std::string(name) + ".in"));
    std::string want = gac::read_file(walkthrough(std::string(name) + ".out"));
    ASSERT_FALSE(in.empty()) << name;
    ASSERT_FALSE(want.empty()) << name;
    for (const char *snapshot : example_snapshots) {
      SCOPED_TRACE(std::string(name) + " on " + snapshot);
      gac::outcome o = play({"--seed", "1", std::string(VARNOX_EXAMPLE_DIR) + "/" + snapshot}, in);
      EXPECT_EQ(o.status, 0);
      EXPECT_EQ(o.err, "");
      EXPECT_TRUE(o.out == want) << o.out;
    }
  }
}

// A game of one room: its prompt, message 240, and a low-priority table that
// answers LOOK and HOLD and leaves everything else to "You can't." (241) or
// "Pardon?" (242).
gac::image small_game() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"AND", "THEN", "LOOK", "A", "ROOM", "PROMPT>", "NO", "HOLD", "EH"});
  g.verbs({{1, "LOOK"}, {2, "HOLD"}});
  g.messages({{240, "PROMPT>"}, {241, "NO"}, {242, "EH?"}});
  g.rooms({{1, 0, {}, "A ROOM"}});
  g.low_priority(gac::condition_source("IF ( VERB ( 1 ) ) LOOK WAIT END "
                                       "IF ( VERB ( 2 ) ) HOLD ( 30000 ) WAIT END"));
  g.start_room(1);
  return g;
}

std::string small_snapshot() {
  std::string path = gac::scratch_dir() + "/small.sna";
  small_game().write(path);
  return path;
}

// The screen as written, a clear as a form feed, each line read echoed after
// its prompt; HOLD does not wait; at the end of the input, status 0.
TEST(Transcript, ScreenClearsEchoesAndTheEndOfInput) {
  gac::outcome o = play({small_snapshot()}, "look\nhold\nzz\n");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, "\f\fA ROOM\n\nPROMPT>look\n\fA ROOM\n\nPROMPT>hold\n\nPROMPT>zz\nEH?\nPROMPT>");
}

// A script's transcript written to a terminal ends the game's line at the
// end of the input, so that the shell's prompt starts a line of its own.
TEST(Transcript, OnATerminalTheEndOfInputEndsTheLine) {
  gac::outcome o = gac::run_through(VARNOX_PLAY_BIN, true, {small_snapshot()});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "\f\fA ROOM\n\nPROMPT>\n");
}

// A line is cut after 255 characters, and characters outside 0x20 to 0x7A
// are left out, as the machine's line input takes them.
TEST(Transcript, LongLinesCutAndOddCharactersLeftOut) {
  std::string line = "lo\tok{} " + std::string(300, 'x');
  gac::outcome o = play({small_snapshot()}, line + "\n");
  EXPECT_EQ(o.status, 0);
  std::string typed = "look " + std::string(250, 'x');
  EXPECT_EQ(o.out, "\f\fA ROOM\n\nPROMPT>" + typed + "\n\fA ROOM\n\nPROMPT>");
}

TEST(Trace, GoesToStandardErrorAndLeavesTheScreenAlone) {
  std::string snapshot = small_snapshot();
  gac::outcome plain = play({snapshot}, "look\n");
  gac::outcome traced = play({"--trace", snapshot}, "look\n");
  EXPECT_EQ(traced.out, plain.out);
  EXPECT_EQ(traced.err,
            "new game: room 1\n"
            "command \"look\": verb 1 LOOK, adverb 0, nouns 0 and 0, turn 1\n"
            "low priority 1: IF ( VERB ( 1 ) ) LOOK WAIT END\n"
            "    WAIT: the table stops\n"
            "turn ends: WAIT in low priority 1\n");
}

// A trace that cannot be written ends the run as a failed write of the
// screen does, with status 255; without --trace, standard error is not
// written at all.
TEST(Trace, AFailedWriteEndsTheRun) {
  std::string snapshot = small_snapshot();
  for (bool traced : {false, true}) {
    std::vector<std::string> args = {"-c", "exec \"$@\" 2>/dev/full", "sh", VARNOX_PLAY_BIN};
    if (traced) args.push_back("--trace");
    args.push_back(snapshot);
    gac::outcome o = gac::run_fed("/bin/sh", args, "look\nlook\n");
    EXPECT_EQ(o.status, traced ? 255 : 0) << traced;
  }
}

TEST(CommandLine, OptionsAndTheirErrors) {
  std::string snapshot = small_snapshot();
  const struct {
    std::vector<std::string> args;
    const char *err;
  } errors[] = {
      {{"--width", "abc", snapshot},
       "varnox-play: --width takes a number from 10 to 1000, not 'abc'\n"
       "Try 'varnox-play --help'.\n"},
      {{"--seed=-1", snapshot},
       "varnox-play: --seed takes a number from 0 to 16777215, not '-1'\n"
       "Try 'varnox-play --help'.\n"},
      {{"--seed"}, "varnox-play: --seed needs a number\nTry 'varnox-play --help'.\n"},
  };
  for (const auto &e : errors) {
    gac::outcome o = play(e.args, "");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, e.err);
    EXPECT_EQ(o.out, "");
  }
  // A narrower window wraps sooner.
  gac::outcome narrow = play({"--width", "10", snapshot}, "");
  EXPECT_EQ(narrow.out, "\f\fA ROOM\n\nPROMPT>");
}

}  // namespace
