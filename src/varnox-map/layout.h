// Where the map's rooms stand: on a grid, the way people draw adventure
// maps, each room one step from the room it is reached from in the
// direction of the way's compass word.
#pragma once

#include <cstdint>
#include <vector>

#include "varnox-map/map.h"

// A cell of the grid: a column, counted eastward, and a row, counted
// northward, both from 0.
struct grid_cell {
  int32_t column, row;
};

struct map_layout {
  std::vector<grid_cell> rooms;  // by the room's place in game_map::rooms
  grid_cell anywhere;            // the "any room" node's, when the map has one
  int32_t columns = 0, rows = 0;
};

// Lays the map out. The starting room's part comes first: from the starting
// room, each way whose word is a compass direction puts the room it leads to
// (or comes from, followed backwards) one step that way; when a room already
// stands in that cell, a new column or row opens beside the room the way
// leaves, so that every way placed so far still points its way and no room
// stands between. A room that only other ways (up, down, in, out, any other
// word) reach stands in a free cell next to the room they join it to, which
// no compass way then moves. Parts of the map that no way joins are laid out
// alike, each from its first room in the map's order, and set beside the
// first in rows about as wide as the whole is tall; the any-room node stands
// above them all.
void lay_out(const game_map &m, map_layout &out);
