// The direction words that say where a way goes, in the English and Spanish
// games' vocabularies: the compass sides, and up.
#pragma once

#include <string>

// How the map draws a way taken with a direction word.
struct compass_way {
  // The Graphviz compass points of the side the way leaves its room by and
  // the side it enters the next one by (the opposite one); null for a word
  // that names no side (UP, DOWN, IN, CLIMB and every other verb).
  const char *leaves;
  const char *enters;
  // A way north (north-east, north-west), west or up leads to a room that a
  // map shows above or to the left; dot draws a line's tail above its head
  // and, on one rank, to its left, so such a way is written from the room it
  // leads to, with its arrow turned back (dir=back).
  bool written_back;
  // East or west: the two rooms may stand side by side on one rank.
  bool level;
};

// The way a direction word goes, in any letter case.
compass_way compass_of(const std::string &word);
