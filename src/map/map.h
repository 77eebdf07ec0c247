// The game's map, for every program that shows it: its rooms, the
// connections of the room table and the moves the condition code makes, as
// read from the loaded image; the rooms placed on a grid by their compass
// words; the rooms' box labels; and the texts as a graph shows them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The direction words that say where a way goes, in the English and Spanish
// games' vocabularies: the eight compass sides, up and down, in and out.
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
  // A move's tests beside its verbs and the rooms it starts in: each term
  // that its IFs join with AND, in source form, one a line (a connection's,
  // and a move's that tests nothing else, is the empty text, 0). Two ways
  // with the same label between the same rooms have the terms that set them
  // apart added to their labels.
  uint32_t tests = 0;
  // The places in game_map::rooms of the room it leaves (no_place for any
  // room) and of the room it leads to, set as the way goes on the map.
  uint32_t from_place = no_place, to_place = no_place;
};

// How much of the tables a reading of the game's links takes, for the map
// and for every other reading of them. A room table laid out in a 64 KB
// image holds fewer exits than max_exits; one whose records overlap or wrap
// round the image (a damaged one) can make every room's exit list run on
// through the same bytes, and is cut there. The three condition tables of a
// 64 KB image, laid end to end, hold fewer than 65,536 instructions; tables
// that overlap or wrap round the image are cut after twice that.
constexpr size_t max_exits = 65536;
constexpr size_t max_instructions = 2 * 65536;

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
  // Every label, condition and list of tests of the ways, each once: a
  // label many ways share (a word, or a move's verbs) and a condition that
  // moves the player from many rooms to many are kept a single time. The
  // first is "".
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

// Where the map's rooms stand: on a grid, the way people draw adventure
// maps, each room one step from the room it is reached from in the
// direction of the way's compass word.
//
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

// A room's box label: its number and its text over a few short lines.
//
// The label's lines, as pieces of `text`: the text is broken at spaces into
// at most three lines, each as short as three lines allow and at least
// min_label_width characters wide, a word being cut only when it is longer
// than a line. The width counts a byte that the graph escapes as \xHH as
// the four characters Graphviz shows for it.
constexpr size_t min_label_width = 15;
constexpr size_t max_label_lines = 3;
struct label_lines {
  std::vector<std::string_view> lines;
  size_t width = 0;  // the widest line's shown characters
};
void break_label(std::string_view text, label_lines &out);

// How wide a line of a label is drawn, in ems of its font: its characters'
// widths in Times-Roman, Graphviz's default font, made a third wider to
// cover the wider serif faces that stand in for it (a byte shown as \xHH
// is as wide as those four characters).
double drawn_width(std::string_view line);

// Game texts as DOT strings.
//
// Writes the text as the inside of a quoted DOT string that Graphviz shows
// as the game has it, whatever bytes it holds: quotes and backslashes are
// escaped, & is written as an entity (Graphviz reads entities in labels),
// and a control character or a byte from 0x7F up is written as the four
// characters \xHH, so that the graph stays plain ASCII and no game data can
// end a string or a line.
void put_dot_escaped(std::string_view text, FILE *out);
// The length of the text so escaped.
size_t dot_escaped_size(std::string_view text);
// Whether the byte is one of those written, and shown, as \xHH.
inline bool dot_shown_as_hex(unsigned char c) { return c < 0x20 || c >= 0x7F; }

// The map as drawn, for every program that draws it: where each room's box
// stands and how big it is, and which ways are drawn as one line.
//
// Sizes are in inches, x eastward and y northward from the first column's
// and row's centres: an em of a room's label, at its 10 points, a line of
// it, and the margin round it in its box; the space between two boxes
// leaves room for the words of the lines between them.
constexpr double label_em = 10.0 / 72, label_line_height = 0.17, box_margin = 0.3;
constexpr double column_gap = 0.75, row_gap = 0.65;

// A room's label text: its number (and "(start)" for the starting room),
// and its text or "not in the room table".
void room_label_text(const map_room &r, bool start, std::string &s);

struct map_drawing {
  map_layout grid;
  // By the room's place in game_map::rooms: its box's centre and size, and
  // its label's lines (pieces of labels[place]).
  std::vector<double> x, y, width, height;
  std::vector<std::string> labels;
  double anywhere_x = 0, anywhere_y = 0;  // the any-room node's centre
  // By the way's place in game_map::ways: the way back it is drawn with as
  // one line (each connection with a direction word and a connection of the
  // opposite direction between the same rooms the other way, the first met
  // with the first), or -1; how many lines from the same room to the same
  // room are drawn before it; and whether a line runs the other way between
  // them.
  std::vector<int32_t> partner;
  std::vector<uint32_t> before;
  std::vector<bool> turned;
  // True for a way drawn with its partner's line, not a line of its own.
  bool drawn_with_partner(size_t way) const {
    return partner[way] >= 0 && static_cast<size_t>(partner[way]) < way;
  }
};

// Lays the map out (lay_out) and sizes and places each box: each column as
// wide and each row as tall as its largest box.
void draw_map(const game_map &m, map_drawing &out);
