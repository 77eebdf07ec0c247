// The games varnox-map's tests build, each from its function, so that the
// test of a map and the test that Graphviz draws it use the same game.
#pragma once

#include <string>
#include <vector>

#include "game.h"

namespace map_test {

// A hall (the start), a room whose description quotes and escapes, a
// cellar, and a cave that nothing leads to. The hall's exits lead north, by
// verb 9 (which has no word) and south to room 7, which the table lacks; a
// local table names room 5, which it lacks too; the high- and low-priority
// conditions move the player from the rooms AT names and from anywhere.
gac::image odd_game();

// One exit from room 1 to room 2 for each direction word the map knows
// (ARRIBA in small letters), and for IN, which is none.
gac::image compass_game();

// Room 1 (the start) with one exit to room 2, by the word, which is verb 1.
gac::image one_way_game(const std::string &word);

// The words of the grid games' verbs 1 to 10: NORTH SOUTH EAST WEST
// NORTHEAST NORTHWEST SOUTHEAST SOUTHWEST UP DOWN; and QUICKLY, adverb 1.
enum grid_verb { n = 1, s, e, w, ne, nw, se, sw, up, down };
// A game of the rooms (each described "Room"), their local conditions, and
// the start, whose exits are the verbs above.
gac::image grid_game(const std::vector<gac::room> &rooms,
                     const std::vector<gac::local_block> &local = {}, int start = 1);

// A small theatre whose moves are mostly conditional: the intro room (the
// start) and, to its west, the foyer; the cloakroom west of the foyer; and
// the bar south of it, which only a local condition of the foyer's reaches
// (SOUTH, once the coat is off), and whose way back north is an exit.
gac::image theatre_game();

// One high-priority condition that tests VERB for each of the first `verbs`
// verbs and AT for each of the game's `rooms` rooms, and GOTOs every one of
// them: a way from each room to each, each labelled with the verbs' words.
// Verb n's word is Vn; or, with long_words, every verb's word is 40 control
// characters, each written as five in the graph.
gac::image verbs_everywhere(int verbs, int rooms, bool long_words);

// A damaged image, and what its map must hold.
struct damaged_game {
  const char *name;
  gac::image (*build)();
  bool cut;  // the map is cut short, with a warning on standard error
  size_t ways;  // lines for ways between rooms (the start marker's not counted)
  std::vector<std::string> lines;  // lines the map must have
};
extern const std::vector<damaged_game> damaged_games;

}  // namespace map_test
