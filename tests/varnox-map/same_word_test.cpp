// Two ways with the same word between the same rooms, told apart by what
// their conditions test, through the real binary: a foyer whose ways south
// lead to its bar, written as gacasm source.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "map_runs.h"

namespace {

// The words and the cloak (object 1); the foyer (room 1, the start) and the
// game's conditions as each case gives them; and the bar (room 2, whose exit
// leads back north).
const char *const foyer =
    "start 1\n"
    "words AND THEN\n"
    "verb 1 NORTH\n"
    "verb 2 SOUTH\n"
    "noun 1 CLOAK\n"
    "object 1 weight 1 in carried\n  A velvet cloak.\n";
const char *const bar = "room 2 picture 0 NORTH 1\n  You are in the bar.\n";

// The lines of the map from the foyer to the bar.
std::string ways_south(const std::string &rooms_and_code) {
  std::string dir = gac::scratch_dir();
  std::ofstream(dir + "/foyer.gac") << foyer << rooms_and_code << bar;
  gac::outcome built =
      gac::run_binary(GACASM_BIN, {"spectrum", dir + "/foyer.gac", dir + "/foyer.sna"});
  EXPECT_EQ(built.status, 0) << built.err;
  gac::outcome o = map_test::run_map({dir + "/foyer.sna"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  std::string lines;
  for (size_t at = o.out.find("  r1 -> r2 ["); at != std::string::npos;
       at = o.out.find("  r1 -> r2 [", at + 1))
    lines += o.out.substr(at, o.out.find('\n', at) + 1 - at);
  return lines;
}

TEST(MapOfWaysAlike, EachIsLabelledWithTheTestsThatSetItApart) {
  const struct {
    const char *name, *code, *lines;
  } cases[] = {
      {"carrying the cloak, and without it",
       "room 1 picture 0\n  You are in the foyer.\n"
       "local 1\n"
       "  IF ( VERB ( 2 ) AND CARR ( 1 ) ) GOTO ( 2 ) WAIT END\n"
       "  IF ( VERB ( 2 ) AND NOT ( CARR ( 1 ) ) ) GOTO ( 2 ) WAIT END\n",
       "  r1 -> r2 [taillabel=\"SOUTH if CARR ( 1 )\", style=dashed, tooltip=\"IF ( VERB ( 2 ) "
       "AND CARR ( 1 ) ) GOTO ( 2 ) WAIT END\", labelangle=25];\n"
       "  r1 -> r2 [taillabel=\"SOUTH if NOT ( CARR ( 1 ) )\", style=dashed, tooltip=\"IF ( "
       "VERB ( 2 ) AND NOT ( CARR ( 1 ) ) ) GOTO ( 2 ) WAIT END\", labelangle=-25];\n"},
      // What both test is left out; each term that only one tests is named.
      {"a test both make",
       "room 1 picture 0\n  You are in the foyer.\n"
       "local 1\n"
       "  IF ( VERB ( 2 ) AND SET? ( 5 ) AND CARR ( 1 ) AND RES? ( 6 ) ) GOTO ( 2 ) END\n"
       "  IF ( VERB ( 2 ) AND SET? ( 5 ) ) GOTO ( 2 ) MESS ( 1 ) END\n",
       "  r1 -> r2 [taillabel=\"SOUTH if CARR ( 1 ) AND RES? ( 6 )\", style=dashed, tooltip=\"IF "
       "( VERB ( 2 ) AND SET? ( 5 ) AND CARR ( 1 ) AND RES? ( 6 ) ) GOTO ( 2 ) END\", "
       "labelangle=25];\n"
       "  r1 -> r2 [taillabel=\"SOUTH\", style=dashed, tooltip=\"IF ( VERB ( 2 ) AND SET? ( 5 ) "
       ") GOTO ( 2 ) MESS ( 1 ) END\", labelangle=-25];\n"},
      // The room table's exit tests nothing.
      {"an exit and a move",
       "room 1 picture 0 SOUTH 2\n  You are in the foyer.\n"
       "local 1\n"
       "  IF ( VERB ( 2 ) AND CARR ( 1 ) ) GOTO ( 2 ) WAIT END\n",
       "  r1 -> r2 [dir=both, taillabel=\"SOUTH\", headlabel=\"NORTH\"];\n"
       "  r1 -> r2 [taillabel=\"SOUTH if CARR ( 1 )\", style=dashed, tooltip=\"IF ( VERB ( 2 ) "
       "AND CARR ( 1 ) ) GOTO ( 2 ) WAIT END\", labelangle=25];\n"},
      // The rooms AT names are where the moves start, not what tells them
      // apart.
      {"moves of the high and low priority conditions",
       "room 1 picture 0\n  You are in the foyer.\n"
       "high\n  IF ( AT ( 1 ) AND VERB ( 2 ) AND CARR ( 1 ) ) GOTO ( 2 ) END\n"
       "low\n  IF ( VERB ( 2 ) AND AT ( 1 ) ) GOTO ( 2 ) END\n",
       "  r1 -> r2 [taillabel=\"SOUTH if CARR ( 1 )\", style=dotted, tooltip=\"IF ( AT ( 1 ) AND "
       "VERB ( 2 ) AND CARR ( 1 ) ) GOTO ( 2 ) END\", labelangle=25];\n"
       "  r1 -> r2 [taillabel=\"SOUTH\", style=dotted, tooltip=\"IF ( VERB ( 2 ) AND AT ( 1 ) ) "
       "GOTO ( 2 ) END\", labelangle=-25];\n"},
      // A label names 40 characters of tests at most.
      {"many tests",
       "room 1 picture 0\n  You are in the foyer.\n"
       "local 1\n"
       "  IF ( VERB ( 2 ) AND CARR ( 1 ) AND SET? ( 10 ) AND SET? ( 11 ) ) GOTO ( 2 ) END\n"
       "  IF ( VERB ( 2 ) ) GOTO ( 2 ) END\n",
       "  r1 -> r2 [taillabel=\"SOUTH if CARR ( 1 ) AND SET? ( 10 ) AND SET? ( 11...\", "
       "style=dashed, tooltip=\"IF ( VERB ( 2 ) AND CARR ( 1 ) AND SET? ( 10 ) AND SET? ( 11 ) "
       ") GOTO ( 2 ) END\", labelangle=25];\n"
       "  r1 -> r2 [taillabel=\"SOUTH\", style=dashed, tooltip=\"IF ( VERB ( 2 ) ) GOTO ( 2 ) "
       "END\", labelangle=-25];\n"},
      // Moves that test the same and differ only in what they do keep
      // their word.
      {"the same tests",
       "room 1 picture 0\n  You are in the foyer.\n"
       "local 1\n"
       "  IF ( VERB ( 2 ) AND CARR ( 1 ) ) GOTO ( 2 ) WAIT END\n"
       "  IF ( VERB ( 2 ) AND CARR ( 1 ) ) MESS ( 1 ) GOTO ( 2 ) WAIT END\n",
       "  r1 -> r2 [taillabel=\"SOUTH\", style=dashed, tooltip=\"IF ( VERB ( 2 ) AND CARR ( 1 ) "
       ") GOTO ( 2 ) WAIT END\", labelangle=25];\n"
       "  r1 -> r2 [taillabel=\"SOUTH\", style=dashed, tooltip=\"IF ( VERB ( 2 ) AND CARR ( 1 ) "
       ") MESS ( 1 ) GOTO ( 2 ) WAIT END\", labelangle=-25];\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ways_south(c.code), c.lines);
  }
}

}  // namespace
