// varnox-map through the real binary: the example's map, checked by hand
// against examples/skerry.gac; a game built to hold every odd case the map
// draws; damaged images; the bounds on a map's labels and size; and Graphviz
// drawing every map these tests write. (The layout is tested in
// layout_test.cpp.)
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "games.h"
#include "map_runs.h"

namespace {

using map_test::map_of;
using map_test::run_map;

// The example's map, the same from each machine's snapshot. Checked by hand
// against examples/skerry.gac: every exit of its nine rooms, the four local
// conditions that GOTO a room (north from the path, up from the foot of the
// tower, up the stair and the slip back down it), none from the high- and
// low-priority conditions, which GOTO no room, the jetty as the start, and
// every room within reach, so none is greyed. After a change to the example, write the map with
// `build/varnox-map build/examples/skerry.sna`, read the difference and
// commit it only once it is right.
TEST(ExampleMap, EachMachineGivesTheGoldenMap) {
  std::string want = gac::read_file(std::string(VARNOX_SOURCE_DIR) +
                                    "/tests/varnox-map/golden/skerry.dot");
  ASSERT_FALSE(want.empty());
  for (const char *snapshot : map_test::example_snapshots) {
    SCOPED_TRACE(snapshot);
    gac::outcome o = run_map({map_test::example_path(snapshot)});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, want);
  }
}

const char *const odd_game_map = R"x(digraph map {
  // Every room stands at its place (pos, in points): Graphviz's nop engine
  // draws the lines between them, and neato and fdp keep them there.
  graph [layout=nop, inputscale=72, splines=line, overlap=true, outputorder=edgesfirst];
  node [shape=box, style="rounded,filled", fillcolor=white, fontsize=10];
  edge [fontsize=8, labeldistance=2];
  r1 [label="1 (start) You\nare in a hall.", style="rounded,filled,bold", fillcolor=lightyellow, pos="60.6,198.7!"];
  r2 [label="2 SIGN: \"HALT\\\"\nA&amp;LT; BEL\\x01.", style="rounded,filled", pos="60.6,467.3!"];
  r3 [label="3 A cellar.", style="rounded,filled", pos="60.6,379.4!"];
  r4 [label="4 A cave.", style="rounded,filled", color=grey60, fontcolor=grey60, pos="60.6,110.9!"];
  r7 [label="7 not in the\nroom table", style="rounded,dashed,filled", color=red, fontcolor=red, pos="60.6,23.0!"];
  r5 [label="5 not in the\nroom table", style="rounded,dashed,filled", color=grey60, fontcolor=grey60, pos="60.6,291.6!"];
  r6 [label="6 not in the\nroom table", style="rounded,dashed,filled", color=red, fontcolor=red, pos="342.5,467.3!"];
  anywhere [shape=ellipse, style=dotted, label="any room", pos="60.6,555.1!"];
  r1 -> r2 [dir=both, taillabel="NORTH", headlabel="SOUTH", labelangle=25];
  r1 -> r3 [taillabel="9", labelangle=25];
  r1 -> r7 [taillabel="SOUTH"];
  r4 -> r1 [taillabel="NORTH", color=grey60, fontcolor=grey60];
  r1 -> r3 [taillabel="NORTH", style=dashed, tooltip="IF ( VERB ( 1 ) AND CARR ( 1 ) ) GOTO ( 3 ) END", labelangle=-25];
  r1 -> r2 [taillabel="condition 2", style=dashed, tooltip="IF ( NOUN ( 1 ) ) GOTO ( 2 ) END", labelangle=-25];
  r5 -> r1 [taillabel="SOUTH", style=dashed, tooltip="IF ( VERB ( 2 ) ) GOTO ( 1 ) END", color=grey60, fontcolor=grey60];
  r3 -> r1 [taillabel="high priority 1", style=dotted, tooltip="IF ( AT ( 3 ) OR AT ( 2 ) ) GOTO ( 1 ) END", labelangle=25];
  r2 -> r1 [taillabel="high priority 1", style=dotted, tooltip="IF ( AT ( 3 ) OR AT ( 2 ) ) GOTO ( 1 ) END", labelangle=25];
  anywhere -> r6 [taillabel="NORTH", style=dotted, tooltip="IF ( VERB ( 1 ) AND NOT ( AT ( 2 ) ) ) GOTO ( 6 ) END"];
}
)x";

// Room 2's description holds a quote, a backslash, an & and a control
// character, each escaped; verb 9 has no word; room 7 and room 6 are led to
// but missing (drawn red), room 5 has local conditions but is missing and
// out of reach, as is room 4 (greyed, with its way out). A GOTO of a room
// computed at play time (GOTO ( ROOM )) draws nothing; an AT under NOT
// names no room the move starts from.
TEST(MapOfAnOddGame, EveryKindOfRoomAndWay) {
  gac::outcome o = map_of(map_test::odd_game());
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, odd_game_map);
}

// The ways of a map, one line each, without the start marker's.
std::vector<std::string> ways(const std::string &map) {
  std::vector<std::string> lines;
  std::istringstream in(map);
  for (std::string line; std::getline(in, line);)
    if (line.find(" -> ") != std::string::npos && line.rfind("  start -> ", 0) != 0)
      lines.push_back(line);
  return lines;
}

TEST(MapOfDamagedImages, EachEndsWithAGraph) {
  for (const map_test::damaged_game &d : map_test::damaged_games) {
    SCOPED_TRACE(d.name);
    std::string path = gac::scratch_dir() + "/damaged.sna";
    d.build().write(path);
    gac::outcome o = run_map({path});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, d.cut ? path + ": Map cut short: the game's tables run on past what its "
                                    "memory can hold.\n"
                           : "");
    EXPECT_EQ(o.out.rfind("digraph map {\n", 0), 0u);
    EXPECT_TRUE(o.out.size() >= 2 && o.out.compare(o.out.size() - 2, 2, "}\n") == 0);
    EXPECT_EQ(ways(o.out).size(), d.ways);
    for (const std::string &line : d.lines)
      EXPECT_NE(o.out.find(line + "\n"), std::string::npos) << line;
  }
}

// A move's label names the first four verbs its condition tests, and then
// "..." when it tests more.
TEST(MapBounds, ALabelNamesFourVerbsAtMost) {
  const struct {
    int verbs;
    const char *label;
  } cases[] = {
      {1, "V1"},
      {4, "V1, V2, V3, V4"},
      {5, "V1, V2, V3, V4, ..."},
      {255, "V1, V2, V3, V4, ..."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.verbs);
    gac::outcome o = map_of(map_test::verbs_everywhere(c.verbs, 2, false));
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    std::vector<std::string> lines = ways(o.out);
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string &line : lines)
      EXPECT_NE(line.find(std::string(" [taillabel=\"") + c.label + "\", style=dotted, "),
                std::string::npos)
          << line;
  }
}

// Every verb's word 40 control characters, written as 203 in the graph, and
// a way from each of 182 rooms to each: 33,124 ways that, each labelled with
// all 255 words and a tooltip of a KB, took 1.75 GB of graph and 942 MB of
// memory. The labels name four words, and the map is cut, with the warning,
// where its graph reaches 16 MB.
TEST(MapBounds, AMapOfEveryWayIsCutAtItsSize) {
  std::string path = gac::scratch_dir() + "/everywhere.sna";
  map_test::verbs_everywhere(255, 182, true).write(path);
  gac::outcome o = run_map({path});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, path + ": Map cut short: the game's tables run on past what its memory can "
                          "hold.\n");
  EXPECT_LE(o.out.size(), size_t{16} << 20);
  EXPECT_GT(o.out.size(), size_t{15} << 20);  // cut at the bound, not well short of it
  ASSERT_GE(o.out.size(), 2u);
  EXPECT_EQ(o.out.substr(o.out.size() - 2), "}\n");
  std::string word;
  for (int i = 0; i < 40; i++) word += "\\\\x01";
  word += "...";
  std::string label = " [taillabel=\"" + word + ", " + word + ", " + word + ", " + word + ", ...\", ";
  std::vector<std::string> lines = ways(o.out);
  EXPECT_GT(lines.size(), 0u);
  EXPECT_LT(lines.size(), 182u * 182u);
  size_t other_labels = 0;
  for (const std::string &line : lines) other_labels += line.find(label) == std::string::npos;
  EXPECT_EQ(other_labels, 0u) << lines.front();
}

TEST(MapRender, GraphvizDrawsEveryMapWithoutAWord) {
  if (map_test::dot_program().empty())
    GTEST_SKIP() << "Graphviz is missing (no dot on the PATH): the maps are not drawn";
  std::vector<std::pair<std::string, std::string>> maps;  // name, graph
  for (const char *snapshot : map_test::example_snapshots)
    maps.push_back({snapshot, run_map({map_test::example_path(snapshot)}).out});
  maps.push_back({"odd game", map_of(map_test::odd_game()).out});
  maps.push_back({"compass", map_of(map_test::compass_game()).out});
  for (const map_test::damaged_game &d : map_test::damaged_games)
    maps.push_back({d.name, map_of(d.build()).out});
  for (const auto &[name, graph] : maps) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(graph.empty());
    gac::outcome o = map_test::render(graph);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
  }
}

}  // namespace
