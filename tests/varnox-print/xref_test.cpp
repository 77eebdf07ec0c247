// varnox-print --xref: the cross-reference as the printout's last section,
// through the real binary on the example and on a small game. (Its bound is
// tested in bounds_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "print.h"

namespace {

using print_test::print_game;
using print_test::run_print;

const std::string xref_heading = "\nCross-reference:\n";

// The printout with --xref is the printout without it, then the section;
// the section's lines, checked against examples/skerry.gac: the tower door
// (marker 6) tested at the door and unlocked with the key (object 4), which
// starts nowhere until a search of the straw puts it in the player's room,
// a room worked out in play; the turns left (counter 1) set at the first
// turn and counted down; the thunder (message 23) heard in the boathouse
// (room 9); the ways into the foot of the tower (room 4).
TEST(CrossReferenceSection, TheExamplesOnEveryMachine) {
  std::string plain =
      gac::read_file(std::string(VARNOX_SOURCE_DIR) + "/tests/e2e/golden/skerry-print.txt");
  ASSERT_FALSE(plain.empty());
  const char *const lines[] = {
      "marker 6: tested by SET? in high priority 5\n",
      "marker 6: tested by RES? in local 2, condition 1\n",
      "marker 6: tested by SET? in local 2, condition 3\n",
      "marker 6: changed by SET in local 2, condition 4\n",
      "object 4: starts in room 0 (nowhere)\n",
      "object 4: tested by CARR in local 2, condition 4\n",
      "object 4: changed by TO in local 7, condition 1\n",
      "room (computed): changed by TO in local 7, condition 1\n",
      "counter 1: changed by DECR in high priority 1\n",
      "counter 1: changed by CSET in high priority 2\n",
      "message 23: written by MESS in high priority 10\n",
      "room 4: way in from room 5, exit DOWN\n",
      "room 4: way in from room 8, exit UP\n",
      "room 4: way in from room 2, move NORTH, local conditions\n",
      "room 4: way in from room 5, move UP QUICKLY, local conditions\n",
      "verb (computed): tested by CONN in low priority 1\n",
  };
  for (const char *snapshot : {"skerry.sna", "skerry-cpc.sna", "skerry.vsf"}) {
    SCOPED_TRACE(snapshot);
    gac::outcome o = run_print({"--xref", std::string(VARNOX_EXAMPLE_DIR) + "/" + snapshot});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    ASSERT_EQ(o.out.substr(0, plain.size()), plain);
    std::string xref = o.out.substr(plain.size());
    ASSERT_EQ(xref.substr(0, xref_heading.size()), xref_heading);
    for (const char *line : lines) EXPECT_NE(xref.find(line), std::string::npos) << line;
    EXPECT_EQ(xref.substr(xref.size() - 2), "\n\n");
  }
}

// A hall whose exit north leads to the yard and whose exit by verb 9, which
// has no word, leads back to itself; a key in the yard and one nowhere; a
// marker only tested, a message worked out from a counter, and the yard's
// local move north back to the hall.
TEST(CrossReferenceSection, EveryKindOfLine) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"AND", "THEN", "NORTH", "HALL", "YARD", "KEY"});
  g.verbs({{1, "NORTH"}});
  g.rooms({{1, 0, {{1, 2}, {9, 1}}, "HALL"}, {2, 0, {}, "YARD"}});
  g.objects({{1, 1, 2, "KEY"}, {2, 1, 0, "KEY"}});
  g.high_priority(gac::condition_source("IF ( SET? ( 6 ) ) MESS ( CTR ( 3 ) ) END"));
  g.local({{2, gac::condition_source("IF ( VERB ( 1 ) ) GOTO ( 1 ) END")}});
  g.start_room(1);
  gac::outcome o = print_game(g, {"--xref"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  size_t at = o.out.find(xref_heading);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(o.out.substr(at),
            "\nCross-reference:\n"
            "room 1: the starting room\n"
            "room 1: exit NORTH to room 2\n"
            "room 1: exit 9 to room 1\n"
            "room 1: way in from room 1, exit 9\n"
            "room 1: way in from room 2, move NORTH, local conditions\n"
            "room 1: changed by GOTO in local 2, condition 1\n"
            "room 2: way in from room 1, exit NORTH\n"
            "room 2: object 1 starts here\n"
            "room 2: move NORTH to room 1, local conditions\n"
            "object 1: starts in room 2\n"
            "object 2: starts in room 0 (nowhere)\n"
            "message (computed): written by MESS in high priority 1\n"
            "marker 6: tested by SET? in high priority 1\n"
            "counter 3: tested by CTR in high priority 1\n"
            "verb 1: exit from room 1 to room 2\n"
            "verb 1: tested by VERB in local 2, condition 1\n"
            "verb 9: exit from room 1 to room 1\n"
            "\n");
  EXPECT_EQ(print_game(g).out, o.out.substr(0, at)) << "the rest is the printout without --xref";
}

}  // namespace
