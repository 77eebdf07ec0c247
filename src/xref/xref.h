// The cross-reference: for every room, object, message, marker, counter,
// verb, noun and adverb number that the game's tables link or its condition
// code names, each place that does so, and how.
//
//   cross_reference x = read_cross_reference();
//   for (const xref_entry &e : entries_of(x, names::marker, 6)) ...
//
// The links come from the tables: the starting room, every exit of the room
// table (the first record of each room number, as the finders take it), each
// object's starting room, and the moves of the condition code as the map
// reads them (map/map.h: each GOTO of a room number, from the room of its
// local block or from the rooms its IF tests with AT). The uses come from
// one pass of the condition reader over the high priority, local and low
// priority tables, in the order the engine runs them: each operand that the
// operation table says names something, and how the operation uses it
// (tested, changed or written). An operand worked out in play (MESS ( CTR (
// 3 ) )) is listed as computed, with no number: the code does not say which.
//
// Bounded on any image: the conditions and the exits are read as far as the
// map reads them (max_instructions, max_exits), and the moves to the map's
// own bounds; past any of them the cross-reference is marked cut and holds what
// was read until then.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "conditions/conditions.h"
#include "map/map.h"

// Where a condition stands: a high or low priority condition by its number
// in its table, a local one by its block's room and its number in the block,
// each counted from 1 as the printout numbers them.
enum class condition_table : uint8_t { high, local, low };
struct condition_place {
  condition_table table;
  uint16_t room;    // a local block's room
  uint32_t number;  // the condition's, from 1
};

// What an entry says of its number. The links come first for each number,
// in this order, then the conditions' uses.
enum class xref_how : uint8_t {
  start,      // room: the player starts here
  exit_out,   // room: an exit by verb `word` leads to room `other`
  exit_in,    // room: an exit by verb `word` from room `other` leads here
  exit_word,  // verb: an exit from room `other` to room `to` goes by it
  holds,      // room: object `other` starts here
  starts_in,  // object: it starts in room `other`
  move_out,   // room: a move of the conditions (`move`, `label`) leads to room `other`
  move_in,    // room: a move leads here from room `other`, or from any room (any_room)
  tested,     // a condition's operation `op`, at `at`, tests it,
  changed,    // changes it,
  written,    // or writes it out
};

struct xref_entry {
  names kind;
  uint16_t number;  // 0 when computed
  bool computed;    // named by a value worked out in play
  xref_how how;
  uint8_t word;     // an exit's verb
  uint8_t op;       // a use's operation
  way_kind move;    // a move's kind: local_move or priority_move
  int32_t other;    // a link's other room or object, or any_room
  uint16_t to;      // exit_word: the room the exit leads to
  uint32_t label;   // a move's label, in cross_reference::texts
  condition_place at;  // a use's condition
};

struct cross_reference {
  // By kind (rooms, objects, messages, markers, counters, verbs, nouns,
  // adverbs), then by number, with each kind's computed
  // entries after its numbers; each number's links first, then its uses in
  // the order the engine runs the tables (high priority, local, low
  // priority), a condition's operands in the order they are written.
  std::vector<xref_entry> entries;
  std::vector<std::string> texts;  // the moves' labels, as the map has them
  bool cut = false;                // the reading stopped at a bound (a damaged image)
};

// Reads the cross-reference of the loaded game into x, whose storage is
// kept (a caller that reads many games keeps one cross_reference for all).
void read_cross_reference(cross_reference &x);
inline cross_reference read_cross_reference() {
  cross_reference x;
  read_cross_reference(x);
  return x;
}
// The same, with the game's map as read_map() has read it, for a program
// that shows the map too and reads it once.
void read_cross_reference(cross_reference &x, const game_map &map);

// The entries of one number of a kind, or (computed) the kind's computed
// ones; empty when nothing names it.
std::span<const xref_entry> entries_of(const cross_reference &x, names kind, uint16_t number,
                                       bool computed = false);

// How the printout and the page name a kind ("room", "marker") and a use
// ("tested", "changed", "written").
const char *kind_name(names kind);
const char *use_name(xref_how how);
// How they name a condition's place: "high priority 3", "local 12,
// condition 1", "low priority 7".
std::string place_name(const condition_place &at);
