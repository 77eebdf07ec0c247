// What the page's sections look up in one another, gathered from the loaded
// image once, by the library's walks: the first record of each number (the
// one the finders and the engine take), each word number's synonyms, each
// room's local block, how many conditions each table's entries number, and
// the cross-reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "conditions/conditions.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "world/world.h"
#include "xref/xref.h"

// A word number and its words, in the table's order.
struct word_group {
  uint8_t number;
  std::vector<word_entry> words;
};

struct word_index {
  std::vector<word_group> groups;  // in the order of each number's first word
  std::array<int16_t, 256> at;     // number -> place in groups, or -1
};

// What GAC's run-time engine itself does with a marker or a counter.
struct engine_flag {
  names kind;  // marker or counter
  uint16_t number;
  const char *meaning;
};
extern const engine_flag engine_flags[];
extern const size_t engine_flag_count;
// The engine's meaning of marker or counter n, or null.
const char *engine_meaning(names kind, uint16_t n);

// The entries the page has written so far, so that those a section cut
// short left out still have the ids that links name (entries_cut).
struct written_entries {
  std::vector<bool> rooms = std::vector<bool>(65536);
  std::vector<bool> pictures = std::vector<bool>(65536);
  std::array<std::array<bool, 256>, 9> numbered{};  // by kind, for the kinds numbered to 255
  uint32_t high = 0, low = 0;                       // conditions written, from 1
  std::unordered_map<uint16_t, uint32_t> local;      // by room
  bool any_cut = false;                              // a section was cut short or left out

  void note(names kind, uint16_t n) {
    if (kind == names::room)
      rooms[n] = true;
    else if (n < 256)
      numbered[static_cast<size_t>(kind)][n] = true;
  }
  void note(const condition_place &at) {
    if (at.table == condition_table::high)
      high = at.number;
    else if (at.table == condition_table::low)
      low = at.number;
    else
      local[at.room] = at.number;
  }
  bool has(names kind, uint16_t n) const {
    return kind == names::room ? rooms[n] : n < 256 && numbered[static_cast<size_t>(kind)][n];
  }
};

struct game_index {
  const char *snapshot = "";  // the snapshot's file name, as the page names it
  uint16_t start;
  std::vector<room_record> rooms;  // each number's first record, in table order
  std::unordered_map<uint16_t, uint32_t> room_at;  // number -> place in rooms
  std::vector<record> objects, messages;           // each number's first record
  std::array<int16_t, 256> object_at, message_at;  // number -> place, or -1
  word_index verbs, nouns, adverbs;
  // Each room's first entry of the local table: the one the engine runs.
  std::vector<local_entry> locals;  // in table order
  std::unordered_map<uint16_t, uint16_t> local_code;  // room -> its block's address
  // How many conditions each table has (a local block's by its room): the
  // page's ids high-1 to high-N, local-R-1 to local-R-N, low-1 to low-N.
  uint32_t high_count = 0, low_count = 0;
  std::unordered_map<uint16_t, uint32_t> local_count;
  game_map map;
  cross_reference xref;
  // The markers and counters that have an entry: each one the conditions
  // name, and the engine's own.
  std::array<bool, 256> marker_entry{}, counter_entry{};
  // The picture table, and each picture's rooms (those whose first record
  // shows it), in the rooms' order.
  picture_table pictures;
  std::unordered_map<uint16_t, std::vector<uint16_t>> rooms_of_picture;
  // The pictures' PNGs, made when the page first shows one (pictures.cpp):
  // the sheet, and each picture the rooms show, drawn once for both however
  // many rooms show it.
  struct drawn_pictures {
    bool made = false;
    std::vector<uint8_t> sheet;
    bool sheet_cut = false;  // the table has more pictures than the sheet shows
    std::unordered_map<uint16_t, std::vector<uint8_t>> shown;  // by number
  };
  mutable drawn_pictures drawn;

  bool has_room(uint16_t n) const { return room_at.count(n) != 0; }
  // The description of room n, which the index has.
  text_at room_text(uint16_t n) const {
    const room_record &r = rooms[room_at.at(n)];
    return room_description(r.body(), r.length);
  }
  bool has_object(uint16_t n) const { return n < 256 && object_at[n] >= 0; }
  bool has_message(uint16_t n) const { return n < 256 && message_at[n] >= 0; }
  const word_index &words(names kind) const;
  bool has_condition(const condition_place &at) const;
  // Whether the page has an entry for the number of that kind.
  bool has_entry(names kind, uint16_t n) const;

  mutable written_entries written;
  // The tooltips made so far, by kind and number (page_writer::gist).
  mutable std::unordered_map<uint32_t, std::string> gists;
};

game_index read_index();
