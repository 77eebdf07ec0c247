// What the readers of the room table and of the condition tables share while
// they put the map together: the rooms by number, the words of the verbs,
// and the bound on how much of a damaged image the map reads.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "varnox-map/map.h"

class map_builder {
 public:
  explicit map_builder(game_map &m);

  // Whether the number is on the map already.
  bool has(uint16_t number) const { return index_[number] >= 0; }
  // Adds a room of the room table, whose number is not on the map yet.
  void add_room(uint16_t number, std::string text);
  // Puts a number that something leads to on the map, as a room the table
  // lacks unless it is already there.
  void mention(uint16_t number);

  // Adds a way, unless the map has the same one (the same rooms, kind, label
  // and condition) already: a repeated exit or GOTO adds nothing to a map.
  // False once the map holds as many as it takes (the map is then marked
  // cut, and the caller stops reading).
  bool add_way(map_way w);
  bool full() const { return map_.cut; }
  // Marks the map cut short: the reading stopped before a table's end.
  void cut() { map_.cut = true; }

  // The word of a verb as GAC's editor shows it: the first entry in the verb
  // table with the number; the number itself when there is none.
  const std::string &verb_word(uint8_t number);

  // Marks every room reachable from the start along the ways.
  void find_reachable();

 private:
  game_map &map_;
  std::vector<int32_t> index_;  // room number -> its place in map_.rooms, or -1
  std::unordered_set<std::string> ways_;  // each way's key, to find a repeated one
  std::vector<std::string> words_;
  std::vector<bool> word_known_;
};

// The texts of the game as the map shows them: at most `limit` characters,
// and "..." after the last when the limit is reached, as a look-up writes.
constexpr unsigned room_text_limit = 40;
constexpr unsigned word_limit = 40;
std::string lookup_text(uint16_t addr, uint8_t length);
std::string word_text(uint16_t token);

// The condition tables' moves, added to the map.
void read_moves(map_builder &b);
