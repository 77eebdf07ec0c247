// The direction words that say where a way goes, in the English and Spanish
// games' vocabularies: the eight compass sides, up and down, in and out.
#pragma once

#include <cstdint>
#include <string>

enum class heading : uint8_t {
  none,  // a word that names no direction (CLIMB, OPEN and every other verb)
  north,
  northeast,
  east,
  southeast,
  south,
  southwest,
  west,
  northwest,
  up,
  down,
  in,
  out,
};

// The heading a direction word names, in any letter case.
heading heading_of(const std::string &word);

// The way back: south for north, down for up, out for in; none for none.
heading opposite(heading h);

// One step on a map's grid in the heading, east and north positive; (0, 0)
// for a heading that is no compass side (up, down, in, out and none), which
// places no room.
struct grid_step {
  int dx, dy;
};
grid_step step_of(heading h);
inline bool on_compass(heading h) { return h >= heading::north && h <= heading::northwest; }
