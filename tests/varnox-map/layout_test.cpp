// The map's layout through the real binary and Graphviz: every compass way
// drawn pointing its way (the room it leads to lies on that side of the
// room it leaves), no two boxes overlapping, two-way exits as one line, and
// Graphviz drawing each map without a word. Skipped when Graphviz is
// missing, except where the graph's own positions tell.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "games.h"
#include "map_runs.h"

namespace {

using map_test::drawing;
using map_test::map_of;
using room = gac::room;
using enum map_test::grid_verb;

// The grid step of a compass word; false for any other word.
bool compass(const std::string &word, int &dx, int &dy) {
  static const struct {
    const char *word;
    int dx, dy;
  } steps[] = {{"NORTH", 0, 1},     {"SOUTH", 0, -1},     {"EAST", 1, 0},
               {"WEST", -1, 0},     {"NORTHEAST", 1, 1},  {"NORTHWEST", -1, 1},
               {"SOUTHEAST", 1, -1}, {"SOUTHWEST", -1, -1}};
  std::string first = word.substr(0, word.find(' '));
  for (const auto &s : steps)
    if (first == s.word) {
      dx = s.dx;
      dy = s.dy;
      return true;
    }
  return false;
}

// The compass ways of a drawing that do not point their way, as
// "FROM WORD TO", and how many compass ways it has.
std::vector<std::string> wrong_ways(const drawing &d, size_t &compass_ways) {
  std::vector<std::string> wrong;
  compass_ways = 0;
  auto check = [&](const std::string &from, const std::string &word, const std::string &to) {
    int dx, dy;
    if (!compass(word, dx, dy) || from == to) return;
    compass_ways++;
    const auto &a = d.boxes.at(from), &b = d.boxes.at(to);
    if ((b.x - a.x) * dx + (b.y - a.y) * dy <= 0) wrong.push_back(from + " " + word + " " + to);
  };
  for (const auto &l : d.lines) {
    check(l.tail, l.label, l.head);
    check(l.tail, l.taillabel, l.head);
    check(l.head, l.headlabel, l.tail);
  }
  return wrong;
}

// The pairs of boxes that overlap, as "A B".
std::vector<std::string> overlaps(const drawing &d) {
  std::vector<std::string> found;
  for (auto a = d.boxes.begin(); a != d.boxes.end(); ++a)
    for (auto b = std::next(a); b != d.boxes.end(); ++b) {
      const auto &p = a->second, &q = b->second;
      if (std::abs(p.x - q.x) * 2 < p.width + q.width && std::abs(p.y - q.y) * 2 < p.height + q.height)
        found.push_back(a->first + " " + b->first);
    }
  return found;
}

// The lines of the graph that join rooms.
std::vector<std::string> ways(const std::string &map) {
  std::vector<std::string> lines;
  std::istringstream in(map);
  for (std::string line; std::getline(in, line);)
    if (line.find(" -> ") != std::string::npos) lines.push_back(line);
  return lines;
}

// Each room's position in the graph itself, from its pos attribute.
std::map<std::string, std::pair<double, double>> positions(const std::string &map) {
  std::map<std::string, std::pair<double, double>> at;
  std::istringstream in(map);
  for (std::string line; std::getline(in, line);) {
    size_t pos = line.rfind(", pos=\"");
    if (!line.starts_with("  r") || line.find(" -> ") != std::string::npos ||
        pos == std::string::npos)
      continue;
    double x, y;
    if (sscanf(line.c_str() + pos, ", pos=\"%lf,%lf!\"];", &x, &y) == 2)
      at[line.substr(2, line.find(' ', 2) - 2)] = {x, y};
  }
  return at;
}

// Games whose compass ways agree with a grid, each drawn with every compass
// way pointing its way, no box over another and no word from Graphviz.
struct grid_case {
  const char *name;
  gac::image (*build)();  // null: the example's Spectrum snapshot
  size_t compass_ways;    // the drawing's compass words (two on a two-way line)
};

gac::image two_want_one_cell() {
  // 4 (north of 3) and 5 (east of 2) both want the cell north-east of 1.
  return map_test::grid_game({{1, 0, {{n, 2}, {e, 3}}, "Room"},
                              {2, 0, {{s, 1}, {e, 5}}, "Room"},
                              {3, 0, {{w, 1}, {n, 4}}, "Room"},
                              {4, 0, {{s, 3}}, "Room"},
                              {5, 0, {{w, 2}}, "Room"}});
}

gac::image two_parts() {
  // 1 and 2, and apart from them 3, 4 and 5, which no way joins to 1 or 2.
  return map_test::grid_game({{1, 0, {{e, 2}}, "Room"},
                              {2, 0, {{w, 1}}, "Room"},
                              {3, 0, {{n, 4}, {ne, 5}}, "Room"},
                              {4, 0, {{s, 3}}, "Room"},
                              {5, 0, {{sw, 3}}, "Room"}});
}

gac::image up_and_down() {
  // 2 lies up from 1 and 3 east of it: up takes no compass side, so it moves
  // neither 3 nor 4, north of 3.
  return map_test::grid_game({{1, 0, {{up, 2}, {e, 3}}, "Room"},
                              {2, 0, {{down, 1}}, "Room"},
                              {3, 0, {{w, 1}, {n, 4}}, "Room"},
                              {4, 0, {{s, 3}}, "Room"}});
}

gac::image local_compass_moves() {
  // Only moves lead from 1: north by a local condition to 2, and up (quickly
  // or not) to 3 and 4; every way back is an exit.
  return map_test::grid_game(
      {{1, 0, {}, "Room"}, {2, 0, {{s, 1}}, "Room"}, {3, 0, {{down, 1}}, "Room"},
       {4, 0, {{down, 1}}, "Room"}},
      {{1, gac::condition_source("IF ( VERB ( 1 ) ) GOTO ( 2 ) END "
                                 "IF ( VERB ( 9 ) AND ADVE ( 1 ) ) GOTO ( 3 ) END "
                                 "IF ( VERB ( 9 ) ) GOTO ( 4 ) END")}});
}

gac::image wide_capitals() {
  // Four rooms in a square, each described in the widest capitals.
  gac::image g(gac::machine::spectrum);
  g.dictionary({"EAST", "WEST", "NORTH", "SOUTH", "WWWWWWW", "MMMMMMM"});
  g.verbs({{1, "EAST"}, {2, "WEST"}, {3, "NORTH"}, {4, "SOUTH"}});
  const std::string wide = "WWWWWWW MMMMMMM WWWWWWW MMMMMMM WWWWWWW MMMMMMM";
  g.rooms({{1, 0, {{1, 2}, {3, 3}}, wide},
           {2, 0, {{2, 1}, {3, 4}}, wide},
           {3, 0, {{4, 1}, {1, 4}}, wide},
           {4, 0, {{4, 2}, {2, 3}}, wide}});
  g.start_room(1);
  return g;
}

const grid_case grid_cases[] = {
    {"example", nullptr, 8},
    {"theatre", map_test::theatre_game, 6},
    {"two rooms want one cell", two_want_one_cell, 8},
    {"two parts", two_parts, 6},
    {"up and down", up_and_down, 4},
    {"local moves", local_compass_moves, 2},
    {"wide capitals", wide_capitals, 8},
};

std::string graph_of(const grid_case &c) {
  if (c.build == nullptr) return map_test::run_map({map_test::example_path("skerry.sna")}).out;
  return map_of(c.build()).out;
}

TEST(MapLayout, GridGamesPointEveryWayTheirWayWithNoBoxOverAnother) {
  if (map_test::dot_program().empty())
    GTEST_SKIP() << "Graphviz is missing (no dot on the PATH): the maps are not drawn";
  for (const grid_case &c : grid_cases) {
    SCOPED_TRACE(c.name);
    drawing d = map_test::draw(graph_of(c));
    EXPECT_EQ(d.run.status, 0);
    EXPECT_EQ(d.run.err, "");
    size_t compass_ways;
    EXPECT_EQ(wrong_ways(d, compass_ways), std::vector<std::string>{});
    EXPECT_EQ(compass_ways, c.compass_ways);
    EXPECT_EQ(overlaps(d), std::vector<std::string>{});
  }
}

// One exit, by each compass word, puts the room it leads to one step that
// way; a word of no compass side puts it on a slant beside the room.
TEST(MapLayout, EachCompassWordPlacesTheRoomItLeadsTo) {
  const struct {
    const char *word;
    int dx, dy;  // the sign of each; 0, 0: on a slant
  } cases[] = {
      {"N", 0, 1},    {"north", 0, 1},   {"NORTE", 0, 1},  {"NE", 1, 1},      {"NORESTE", 1, 1},
      {"E", 1, 0},    {"ESTE", 1, 0},    {"SE", 1, -1},    {"SURESTE", 1, -1}, {"S", 0, -1},
      {"SUR", 0, -1}, {"SW", -1, -1},    {"SO", -1, -1},   {"SUROESTE", -1, -1},
      {"W", -1, 0},   {"O", -1, 0},      {"OESTE", -1, 0}, {"NW", -1, 1},     {"NO", -1, 1},
      {"NOROESTE", -1, 1}, {"UP", 0, 0}, {"DOWN", 0, 0},   {"IN", 0, 0},      {"CLIMB", 0, 0},
  };
  auto sign = [](double v) { return v > 0.01 ? 1 : v < -0.01 ? -1 : 0; };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.word);
    gac::outcome o = map_of(map_test::one_way_game(c.word));
    EXPECT_EQ(o.status, 0);
    auto at = positions(o.out);
    ASSERT_EQ(at.size(), 2u);
    int dx = sign(at["r2"].first - at["r1"].first), dy = sign(at["r2"].second - at["r1"].second);
    if (c.dx == 0 && c.dy == 0) {
      EXPECT_NE(dx, 0);
      EXPECT_NE(dy, 0);
    } else {
      EXPECT_EQ(dx, c.dx);
      EXPECT_EQ(dy, c.dy);
    }
  }
}

// A compass exit and the exit back the opposite way are one line with an
// arrowhead at each end and each word at the room it leaves; so are UP and
// DOWN. An exit back by another word, and an exit with none back, keep
// their own lines with one arrowhead.
TEST(MapLayout, TwoWayExitsAreOneLine) {
  gac::outcome o = map_of(map_test::grid_game({{1, 0, {{e, 2}, {up, 3}, {s, 4}}, "Room"},
                                               {2, 0, {{w, 1}}, "Room"},
                                               {3, 0, {{down, 1}}, "Room"},
                                               {4, 0, {{e, 1}}, "Room"},
                                               {5, 0, {{n, 1}}, "Room"}}));
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(ways(o.out),
            (std::vector<std::string>{
                R"(  r1 -> r2 [dir=both, taillabel="EAST", headlabel="WEST"];)",
                R"(  r1 -> r3 [dir=both, taillabel="UP", headlabel="DOWN"];)",
                R"(  r1 -> r4 [taillabel="SOUTH", labelangle=25];)",
                R"(  r4 -> r1 [taillabel="EAST", labelangle=25];)",
                R"(  r5 -> r1 [taillabel="NORTH", color=grey60, fontcolor=grey60];)",
            }));
}

// A local move is labelled with the adverb its IF tests when another move
// of the room has its verb: UP QUICKLY beside UP; NORTH alone needs none.
TEST(MapLayout, LocalMovesAreToldApartByTheirAdverbs) {
  gac::outcome o = map_of(local_compass_moves());
  std::vector<std::string> lines = ways(o.out);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_TRUE(lines[3].starts_with(R"(  r1 -> r2 [taillabel="NORTH", style=dashed,)")) << lines[3];
  EXPECT_TRUE(lines[4].starts_with(R"(  r1 -> r3 [taillabel="UP QUICKLY", style=dashed,)")) << lines[4];
  EXPECT_TRUE(lines[5].starts_with(R"(  r1 -> r4 [taillabel="UP", style=dashed,)")) << lines[5];
}

// Room boxes hold their number and text on at most three lines of 15
// characters, or as few more as three lines need, broken at spaces; a word
// is cut only when it is longer than a line.
TEST(MapLayout, RoomLabelsAreBrokenAtSpaces) {
  gac::outcome o = map_of(map_test::theatre_game());
  EXPECT_NE(o.out.find(R"(  r1 [label="1 (start) You\nare outside the\nopera house.", )"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find(R"(  r3 [label="3 You are in\nthe cloakroom.", )"), std::string::npos);
  // 40 letters with no space, and three dots, after the first line: cut
  // into two lines of 22.
  gac::image g = map_test::one_way_game("N");
  g.dictionary({"N", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ"});
  g.rooms({{1, 0, {{1, 2}}, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ"}, {2, 0, {}, "N"}});
  o = map_of(g);
  EXPECT_NE(o.out.find(R"(  r1 [label="1 (start)\nABCDEFGHIJKLMNOPQRSTUV\nWXYZABCDEFGHIJKLMN...", )"),
            std::string::npos)
      << o.out;
}

}  // namespace
