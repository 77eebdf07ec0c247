// The game's map: its rooms, the connections of the room table and the moves
// the condition code makes, as read from the loaded image; and the map
// written as a Graphviz graph.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A place on the map: a room of the room table (its first record with the
// number), or a number that something leads to and the table lacks.
struct map_room {
  uint16_t number;
  bool in_table;
  std::string text;  // the first 40 characters of the description, as a look-up writes them
  bool reachable;    // from the starting room, along any way of the map
};

// What makes a way from one room to another.
enum class way_kind : uint8_t {
  connection,     // an exit of the room table
  local_move,     // a GOTO in a room's local conditions
  priority_move,  // a GOTO in the high- or low-priority conditions
};

// Where a move of the high- or low-priority conditions starts when no AT
// names a room: it can happen in any room.
constexpr int32_t any_room = -1;

struct map_way {
  int32_t from;  // a room number, or any_room
  uint16_t to;
  way_kind kind;
  std::string label;
  // The single direction word the way is taken with, whose compass side (if
  // it is one) places the line; empty when there is none.
  std::string direction;
  std::string condition;  // a move's condition in GAC's source form
};

// At most this many ways go on one map. A 48 KB machine has room for far
// fewer exits and moves than this, even with nothing else in memory; only
// tables that overlap or wrap round the image (a damaged one) come near it.
constexpr size_t max_ways = 32768;

struct game_map {
  uint16_t start = 0;
  std::vector<map_room> rooms;  // in table order, then the numbers it lacks as first met
  std::vector<map_way> ways;    // connections, then local, high and low moves
  bool any_room_moves = false;
  // The tables ran on past anything a real game holds (a damaged image), and
  // the map stops where the reading was cut short.
  bool cut = false;
};

// Reads the map of the loaded game.
game_map read_map();

// Writes the map as one Graphviz digraph.
void write_dot(const game_map &m, FILE *out);
