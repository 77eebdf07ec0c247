// The cross-reference through the library: every kind of use an operand
// gets from the operation table, numbers worked out in play, the places of
// the three tables, the links of the room and object tables and the map's
// moves, the look-up of one number, and the bound on a damaged image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "damaged.h"
#include "game.h"
#include "loaded.h"
#include "xref/xref.h"

namespace {

// A hall (room 1, the start) whose exit north leads to the yard (room 2),
// and back south; a key in the yard and a coin carried; and the conditions
// the case gives, high priority unless it names a local block's room.
gac::image hall_and_yard(const std::string &high, const std::string &low = "",
                         const std::string &local_to_yard = "") {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"AND", "THEN", "NORTH", "SOUTH", "HALL", "YARD", "KEY", "COIN"});
  g.verbs({{1, "NORTH"}, {2, "SOUTH"}});
  g.rooms({{1, 0, {{1, 2}}, "HALL"}, {2, 0, {{2, 1}}, "YARD"}});
  g.objects({{1, 1, 2, "KEY"}, {2, 1, 32767, "COIN"}});
  if (!high.empty()) g.high_priority(gac::condition_source(high));
  if (!low.empty()) g.low_priority(gac::condition_source(low));
  if (!local_to_yard.empty()) g.local({{2, gac::condition_source(local_to_yard)}});
  g.start_room(1);
  return g;
}

std::string place(const condition_place &at) {
  static const char *const tables[] = {"high ", "local ", "low "};
  std::string s = tables[static_cast<int>(at.table)];
  if (at.table == condition_table::local) s += std::to_string(at.room) + ", ";
  return s + std::to_string(at.number);
}

// An entry as "kind number how ...": a use names its operation and place, a
// link its other end.
std::string described(const cross_reference &x, const xref_entry &e) {
  std::string s = std::string(kind_name(e.kind)) + " " +
                  (e.computed ? "computed" : std::to_string(e.number)) + " ";
  switch (e.how) {
    case xref_how::start: return s + "start";
    case xref_how::exit_out: return s + "exit to " + std::to_string(e.other) + " by " + std::to_string(e.word);
    case xref_how::exit_in: return s + "exit from " + std::to_string(e.other) + " by " + std::to_string(e.word);
    case xref_how::exit_word:
      return s + "exit from " + std::to_string(e.other) + " to " + std::to_string(e.to);
    case xref_how::holds: return s + "holds " + std::to_string(e.other);
    case xref_how::starts_in: return s + "starts in " + std::to_string(e.other);
    case xref_how::move_out: return s + "move to " + std::to_string(e.other) + " " + x.texts[e.label];
    case xref_how::move_in: return s + "move from " + std::to_string(e.other) + " " + x.texts[e.label];
    default:
      return s + use_name(e.how) + " by " + operations[e.op].gac_name + " in " + place(e.at);
  }
}

// The uses of the conditions, leaving out the game's links.
std::vector<std::string> uses(const gac::image &g) {
  gac::load(g);
  cross_reference x = read_cross_reference();
  EXPECT_FALSE(x.cut);
  std::vector<std::string> lines;
  for (const xref_entry &e : x.entries)
    if (e.how >= xref_how::tested) lines.push_back(described(x, e));
  return lines;
}

using lines = std::vector<std::string>;

TEST(CrossReference, EachOperandByHowItsOperationUsesIt) {
  const struct {
    const char *name, *high;
    lines want;
  } cases[] = {
      {"tested",
       "IF ( AT ( 2 ) AND HERE ( 1 ) AND AVAI ( 2 ) AND CARR ( 3 ) AND SET? ( 4 ) AND RES? ( 5 ) "
       "AND ( CTR ( 6 ) > 1 ) AND ( 7 EQU? 8 ) AND VERB ( 9 ) AND NOUN ( 10 ) AND ADVE ( 11 ) "
       "AND ( 12 IN 3 ) AND ( CONN ( 13 ) = 0 ) AND ( WEIG ( 14 ) < 9 ) ) FIND ( 15 ) END",
       {"room 2 tested by AT in high 1", "room 12 tested by IN in high 1",
        "object 1 tested by HERE in high 1", "object 2 tested by AVAI in high 1",
        "object 3 tested by CARR in high 1", "object 3 tested by IN in high 1",
        "object 14 tested by WEIG in high 1", "object 15 tested by FIND in high 1",
        "marker 4 tested by SET? in high 1", "marker 5 tested by RES? in high 1",
        "counter 6 tested by CTR in high 1", "counter 8 tested by EQU? in high 1",
        "verb 9 tested by VERB in high 1", "verb 13 tested by CONN in high 1",
        "noun 10 tested by NOUN in high 1", "adverb 11 tested by ADVE in high 1"}},
      {"changed",
       "SET ( 1 ) RESE ( 2 ) 5 CSET 3 INCR ( 4 ) DECR ( 5 ) 6 TO 7 8 SWAP 9 GOTO ( 10 ) "
       "GET ( 11 ) DROP ( 12 ) BRIN ( 13 ) END",
       {"room 7 changed by TO in high 1", "room 10 changed by GOTO in high 1",
        "object 6 changed by TO in high 1", "object 8 changed by SWAP in high 1",
        "object 9 changed by SWAP in high 1", "object 11 changed by GET in high 1",
        "object 12 changed by DROP in high 1", "object 13 changed by BRIN in high 1",
        "marker 1 changed by SET in high 1", "marker 2 changed by RESE in high 1",
        "counter 3 changed by CSET in high 1", "counter 4 changed by INCR in high 1",
        "counter 5 changed by DECR in high 1"}},
      {"written", "MESS ( 1 ) DESC ( 2 ) LIST ( 3 ) OBJ ( 4 ) END",
       {"room 2 written by DESC in high 1", "room 3 written by LIST in high 1",
        "object 4 written by OBJ in high 1", "message 1 written by MESS in high 1"}},
      // The counter that MESS takes its number from is tested; which
      // message it writes the code does not say.
      {"worked out in play", "MESS ( CTR ( 3 ) ) GOTO ( ROOM ) SET ( NO1 + 1 ) END",
       {"room computed changed by GOTO in high 1", "message computed written by MESS in high 1",
        "marker computed changed by SET in high 1", "counter 3 tested by CTR in high 1"}},
      // An operand the stack did not hold names nothing.
      {"an operand the stack lacks", "[ MESS ] END", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(uses(hall_and_yard(c.high)), c.want);
  }
}

// Each number's uses in the order the engine runs the tables, numbered as
// the printout numbers them.
TEST(CrossReference, PlacesInTheOrderTheTablesRun) {
  EXPECT_EQ(uses(hall_and_yard("WAIT END SET ( 6 ) END", "IF ( SET? ( 6 ) ) MESS ( 1 ) END",
                               "LOOK END IF ( RES? ( 6 ) ) SET ( 6 ) END")),
            (lines{"message 1 written by MESS in low 1", "marker 6 changed by SET in high 2",
                   "marker 6 tested by RES? in local 2, 2", "marker 6 changed by SET in local 2, 2",
                   "marker 6 tested by SET? in low 1"}));
}

// The starting room, the exits both ways and by their verbs, the objects'
// rooms (the carried coin in none), and a move of the local conditions from
// the yard back to the hall, with the label the map gives it beside the exit
// by the same word.
TEST(CrossReference, TheTablesLinks) {
  gac::load(hall_and_yard("", "", "IF ( VERB ( 2 ) AND CARR ( 2 ) ) GOTO ( 1 ) END"));
  cross_reference x = read_cross_reference();
  lines links;
  for (const xref_entry &e : x.entries)
    if (e.how < xref_how::tested) links.push_back(described(x, e));
  EXPECT_EQ(links, (lines{"room 1 start", "room 1 exit to 2 by 1", "room 1 exit from 2 by 2",
                          "room 1 move from 2 SOUTH if CARR ( 2 )", "room 2 exit to 1 by 2",
                          "room 2 exit from 1 by 1", "room 2 holds 1", "room 2 move to 1 SOUTH if CARR ( 2 )",
                          "object 1 starts in 2", "object 2 starts in 32767",
                          "verb 1 exit from 1 to 2", "verb 2 exit from 2 to 1"}));
}

// One number's entries, found among the others: a marker that only an IF
// tests, a number nothing names, and a kind's computed ones.
TEST(CrossReference, OneNumbersEntries) {
  gac::load(hall_and_yard("IF ( SET? ( 6 ) AND SET? ( 7 ) ) MESS ( CTR ( 1 ) ) END SET ( 7 ) END"));
  cross_reference x = read_cross_reference();
  auto of = [&](names kind, uint16_t number, bool computed = false) {
    lines found;
    for (const xref_entry &e : entries_of(x, kind, number, computed)) found.push_back(described(x, e));
    return found;
  };
  EXPECT_EQ(of(names::marker, 6), (lines{"marker 6 tested by SET? in high 1"}));
  EXPECT_EQ(of(names::marker, 7),
            (lines{"marker 7 tested by SET? in high 1", "marker 7 changed by SET in high 2"}));
  EXPECT_EQ(of(names::marker, 8), lines{});
  EXPECT_EQ(of(names::counter, 6), lines{});
  EXPECT_EQ(of(names::message, 0, true), (lines{"message computed written by MESS in high 1"}));
  EXPECT_EQ(of(names::room, 2),
            (lines{"room 2 exit to 1 by 2", "room 2 exit from 1 by 1", "room 2 holds 1"}));
}

// Every table of a C64 image pointed at a sea of SET ( 1 ) and LOOKs that
// fills its memory: each block runs on to the image's end, and the three
// would hold more instructions than a real game's tables can. The reading
// stops at the bound, with what it read.
TEST(CrossReference, ADamagedImageIsCutAtTheBound) {
  gac::image g(gac::machine::c64);
  const uint16_t from = 0x0100;  // above the descriptor's cells
  const gac::bytes pair = gac::condition_code("PUSH 1 SET LOOK LOOK LOOK LOOK");
  gac::bytes sea;
  while (from + sea.size() + pair.size() <= 0xFFFF) sea.insert(sea.end(), pair.begin(), pair.end());
  g.put(from, sea);
  for (uint16_t cell : {g.where().hpcs, g.where().lcs, g.where().lpcs}) g.point(cell, from);
  gac::load(g);
  cross_reference x = read_cross_reference();
  EXPECT_TRUE(x.cut);
  size_t markers = entries_of(x, names::marker, 1).size();
  EXPECT_GT(markers, size_t{10000});
  EXPECT_LE(markers, size_t{2 * 65536 / 6});
}

// An image of 0xFF bytes: every table at 0xFFFF.
TEST(CrossReference, AnImageOfFFBytes) {
  for (gac::machine m : {gac::machine::spectrum, gac::machine::c64, gac::machine::cpc}) {
    gac::load(gac::all_ff(m));
    cross_reference x = read_cross_reference();
    EXPECT_LE(x.entries.size(), size_t{65536});
  }
}

}  // namespace
