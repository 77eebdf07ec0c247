// The printout of whole games: the example's golden on each machine, the
// round trip from GAC source through gacasm and varnox-print back to the same
// conditions, and the layout of a small game's sections.
//
// tests/e2e/golden/skerry-print.txt was checked by hand against
// examples/skerry.gac; after a change to either, write it anew with
// `build/varnox-print build/examples/skerry.sna`, read the difference, and
// commit it only once it is right.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "print.h"

namespace {

using print_test::print_game;
using print_test::run_print;
using print_test::section;

const char *const example_snapshots[] = {"skerry.sna", "skerry-cpc.sna", "skerry.vsf"};

std::string example(const char *snapshot) {
  return std::string(VARNOX_EXAMPLE_DIR) + "/" + snapshot;
}

// The printout has no addresses: each machine's is the same, the golden.
TEST(ExamplePrintout, MatchesGoldenOnEveryMachine) {
  std::string want =
      gac::read_file(std::string(VARNOX_SOURCE_DIR) + "/tests/e2e/golden/skerry-print.txt");
  ASSERT_FALSE(want.empty());
  for (const char *snapshot : example_snapshots) {
    SCOPED_TRACE(snapshot);
    gac::outcome o = run_print({example(snapshot)});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_TRUE(o.out == want) << o.out;
  }
}

// The conditions of a game source, block by block, each as its items
// followed by a space: "high", "low" and "local N" items in source order
// (gacasm keeps the tables in that order, so no sorting is needed; several
// "high" items make one block).
using blocks = std::map<std::string, std::vector<std::string>>;

blocks source_conditions(const std::string &path) {
  std::ifstream in(path);
  blocks b;
  std::string raw, current;
  std::vector<std::string> *block = nullptr;
  auto words_of = [](const std::string &s) {
    std::istringstream w(s);
    std::vector<std::string> words;
    for (std::string word; w >> word;) words.push_back(word);
    return words;
  };
  while (std::getline(in, raw)) {
    std::string line = raw.substr(0, raw.find(';'));
    std::vector<std::string> words = words_of(line);
    if (words.empty()) continue;
    if (line[0] != ' ') {
      std::string head = words[0] == "local" ? "local " + words[1] : words[0];
      block = head == "high" || head == "low" || words[0] == "local" ? &b[head] : nullptr;
      continue;
    }
    if (block == nullptr) continue;
    for (const std::string &w : words) {
      current += w + " ";
      if (w == "END") {
        block->push_back(current);
        current.clear();
      }
    }
  }
  return b;
}

// The same from a printout: "Room number N" opens a local block; each
// condition's line is its number in a field and its items.
blocks printed_conditions(const std::string &printout) {
  blocks b;
  auto take = [&](const std::string &text, std::string name) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("Room number ", 0) == 0) {
        name = "local " + std::to_string(std::stoi(line.substr(12)));
        b[name];
      } else if (!line.empty()) {
        b[name].push_back(line.substr(line.find_first_not_of(' ', line.find(' '))));
      }
    }
  };
  take(section(printout, "High priority conditions:"), "high");
  take(section(printout, "Low priority conditions:"), "low");
  take(section(printout, "Local conditions"), "");
  return b;
}

TEST(RoundTrip, ExampleSourceComesBackFromEverySnapshot) {
  blocks source = source_conditions(std::string(VARNOX_SOURCE_DIR) + "/examples/skerry.gac");
  ASSERT_EQ(source.size(), 8u);  // high, low and six rooms
  for (const char *snapshot : example_snapshots) {
    SCOPED_TRACE(snapshot);
    EXPECT_EQ(printed_conditions(run_print({example(snapshot)}).out), source);
  }
}

// Every operation, written as an author would, assembled and printed back:
// gacasm's names and forms and varnox-print's are kept apart, so this holds
// only if each agrees with GAC on all of them.
TEST(RoundTrip, EveryOperationComesBackAsWritten) {
  const char *const game =
      "start 1\n"
      "room 1 picture 1\n  A room.\n"
      "high\n"
      "  IF ( TURN = 0 OR ( ROOM > 1 ) XOR ( NO1 < NO2 ) ) 1 SWAP 2 END\n"
      "  IF ( NOT ( SET? ( 1 ) ) AND RES? ( 2 ) AND ( CTR ( 3 ) EQU? 4 ) ) HOLD ( 5 ) END\n"
      "  IF ( RAND ( 6 ) + 1 - VBNO ) GET ( WITH ) DROP ( 7 ) OBJ ( 8 ) 9 TO 1 END\n"
      "  IF ( HERE ( 1 ) OR AVAI ( 2 ) OR CARR ( 3 ) OR AT ( 4 ) OR ( 1 IN 5 ) ) SET ( 1 ) END\n"
      "  IF ( NOUN ( 1 ) AND VERB ( 2 ) AND ADVE ( 3 ) ) RESE ( 1 ) 5 CSET 6 DECR ( 1 ) END\n"
      "  IF ( CONN ( 1 ) = WEIG ( 2 ) ) INCR ( 1 ) DESC ( 1 ) LOOK MESS ( 1 ) PRIN ( 3 ) END\n"
      "low\n"
      "  SAVE LOAD BRIN ( 1 ) FIND ( 2 ) OP28 ( 3 ) 4 OP29 5 OKAY WAIT QUIT EXIT END\n"
      "  GOTO ( 1 ) LIST ( 1 ) PICT TEXT STRE ( 9 ) LF END\n"
      "  7 END\n"
      "local 1\n"
      "  IF ( VERB ( 7 ) AND NOUN ( 1 ) AND ( AVAI ( 1 ) OR AVAI ( 2 ) ) ) WAIT END\n";
  std::string dir = gac::scratch_dir();
  std::ofstream(dir + "/every.gac") << game;
  gac::outcome built =
      gac::run_binary(GACASM_BIN, {"c64", dir + "/every.gac", dir + "/every.vsf"});
  ASSERT_EQ(built.status, 0) << built.err;
  EXPECT_EQ(printed_conditions(run_print({dir + "/every.vsf"}).out),
            source_conditions(dir + "/every.gac"));
}

// A small game, section by section: N-fields of every width, an exit whose
// direction no verb has, a room without exits, and the adverbs left out when
// the game has none.
TEST(Printout, SectionsOfASmallGame) {
  gac::image g(gac::machine::cpc);
  g.dictionary({"A", "HUT", "SHED", "LAMP", "NORTH", "N", "GO", "ON", "OFF", "RUB"});
  g.verbs({{1, "NORTH"}, {1, "N"}, {12, "GO"}});
  g.nouns({{7, "LAMP"}});
  g.messages({{5, "Off!"}, {200, "On"}});
  g.objects({{1, 12, 32767, "A lamp"}, {12345 % 256, 0, 0, "A shed"}});
  g.rooms({{1, 2, {{1, 12345}, {9, 1}}, "A hut."}, {12345, 0, {}, "A shed."}});
  g.start_room(12345);
  gac::outcome o = print_game(g);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out,
            "Starting room: Room 12345\n"
            "\n"
            "Local conditions\n"
            "\n"
            "High priority conditions:\n"
            "\n"
            "Low priority conditions:\n"
            "\n"
            "Messages:\n"
            "5    Off!\n\n"
            "200  On\n\n"
            "\n"
            "Nouns:\n"
            "7    LAMP\n\n"
            "\n"
            "Objects:\n"
            "No.  Wt.  Start Description\n"
            "1    12   32767 A lamp\n\n"
            "57   0    0    A shed\n\n"
            "\n"
            "Room descriptions:\n"
            "No.  Description\n"
            "Picture,Connections\n"
            "1    A hut.\n\n"
            "2    NORTH 12345 9 1 \n\n"
            "12345 A shed.\n\n"
            "0    \n\n"
            "\n"
            "Verbs:\n"
            "1    NORTH\n\n"
            "1    N\n\n"
            "12   GO\n\n");
}

}  // namespace
