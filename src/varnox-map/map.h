// The game's map: its rooms, the connections of the room table and the moves
// the condition code makes, as read from the loaded image; and the map
// written as a Graphviz graph.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "varnox-map/compass.h"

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
constexpr uint32_t no_place = ~uint32_t{0};

struct map_way {
  int32_t from;  // a room number, or any_room
  uint16_t to;
  way_kind kind;
  // Where the way leads on a map drawn by hand: its direction word's
  // heading, or a move's first tested verb that is a direction word.
  heading toward;
  // Places in the map's texts: the label, and a move's condition in GAC's
  // source form (a connection's is the empty text, 0).
  uint32_t label;
  uint32_t condition;
  // The places in game_map::rooms of the room it leaves (no_place for any
  // room) and of the room it leads to, set as the way goes on the map.
  uint32_t from_place = no_place, to_place = no_place;
};

// At most this many ways go on one map. A 48 KB machine has room for far
// fewer exits and moves than this, even with nothing else in memory; only
// tables that overlap or wrap round the image (a damaged one) come near it.
constexpr size_t max_ways = 32768;

// At most this many bytes of graph (16 MB). A real game's map is a few tens
// of KB; a damaged one, or one condition that moves the player from and to
// every room, can have tens of thousands of ways each with a tooltip of a
// KB, and is cut where its lines would pass this.
constexpr size_t max_dot_bytes = size_t{16} << 20;

// The most bytes write_dot writes beside the game's texts, each escaped: the
// graph's opening and closing lines, its start marker and any-room node, and
// the starting room's line when the table lacks it; each room's line beside
// its description; each way's line beside its label and condition.
constexpr size_t dot_frame_bytes = 1024;
constexpr size_t dot_room_bytes = 256;
constexpr size_t dot_way_bytes = 160;

struct game_map {
  uint16_t start = 0;
  std::vector<map_room> rooms;  // in table order, then the numbers it lacks as first met
  std::vector<map_way> ways;    // connections, then local, high and low moves
  // Every label and condition the ways show, each once: a label many ways
  // share (a word, or a move's verbs) and a condition that moves the player
  // from many rooms to many are kept a single time. The first is "".
  std::vector<std::string> texts{""};
  bool any_room_moves = false;
  // The tables ran on past anything a real game holds (a damaged image), and
  // the map stops where the reading was cut short.
  bool cut = false;
  // The most bytes the graph can take, at most max_dot_bytes.
  size_t dot_bytes = dot_frame_bytes;
};

// Reads the map of the loaded game.
game_map read_map();

// Writes the map as one Graphviz digraph.
void write_dot(const game_map &m, FILE *out);
