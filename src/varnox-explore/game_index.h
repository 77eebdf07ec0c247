// What the page's sections look up in one another, gathered from the loaded
// image once, by the library's walks: the first record of each number (the
// one the finders and the engine take), each word number's synonyms, the
// objects that start in each room, the exits that lead into it, and each
// room's local block.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "conditions/conditions.h"
#include "text/text.h"
#include "world/world.h"

// A word number and its words, in the table's order.
struct word_group {
  uint8_t number;
  std::vector<word_entry> words;
};

struct word_index {
  std::vector<word_group> groups;  // in the order of each number's first word
  std::array<int16_t, 256> at;     // number -> place in groups, or -1
};

// An exit of another room that leads here.
struct way_in {
  uint16_t from;
  uint8_t direction;
};

struct game_index {
  uint16_t start;
  std::vector<room_record> rooms;  // each number's first record, in table order
  std::unordered_map<uint16_t, uint32_t> room_at;  // number -> place in rooms
  std::vector<record> objects, messages;           // each number's first record
  std::array<int16_t, 256> object_at, message_at;  // number -> place, or -1
  word_index verbs, nouns, adverbs;
  std::unordered_map<uint16_t, std::vector<uint8_t>> objects_from;  // starting room -> objects
  std::unordered_map<uint16_t, std::vector<way_in>> ways_in;        // room -> exits into it
  // Each room's first entry of the local table: the one the engine runs.
  std::vector<local_entry> locals;  // in table order
  std::unordered_map<uint16_t, uint16_t> local_code;  // room -> its block's address

  bool has_room(uint16_t n) const { return room_at.count(n) != 0; }
  // The description of room n, which the index has.
  text_at room_text(uint16_t n) const {
    const room_record &r = rooms[room_at.at(n)];
    return room_description(r.body(), r.length);
  }
  bool has_object(uint16_t n) const { return n < 256 && object_at[n] >= 0; }
  bool has_message(uint16_t n) const { return n < 256 && message_at[n] >= 0; }
  const word_index &words(names kind) const;
};

game_index read_index();
