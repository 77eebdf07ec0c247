// What the readers of the room table and of the condition tables share while
// they put the map together: the rooms by number, the words of the verbs,
// and the bound on how much of a damaged image the map reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "map/map.h"

class map_builder {
 public:
  explicit map_builder(game_map &m);
  ~map_builder();
  map_builder(const map_builder &) = delete;
  map_builder &operator=(const map_builder &) = delete;

  // Whether the number is on the map already.
  bool has(uint16_t number) const { return index_[number] >= 0; }
  // Adds a room of the room table, whose number is not on the map yet. False
  // when its line would take the graph past its bound (the map is then
  // marked cut, and the caller stops reading).
  bool add_room(uint16_t number, std::string text);
  // Puts a number that something leads to on the map, as a room the table
  // lacks unless it is already there.
  void mention(uint16_t number);

  // Adds a way, unless the map has the same one (the same rooms, kind, label
  // and condition) already: a repeated exit or GOTO adds nothing to a map.
  // False once the map holds as many as it takes, or the way's line and
  // those of the rooms it puts on the map would take the graph past its
  // bound (the map is then marked cut, and the caller stops reading).
  bool add_way(const map_way &w);
  bool full() const { return map_.cut; }
  // Marks the map cut short: the reading stopped before a table's end.
  void cut() { map_.cut = true; }

  // The text's place in the map's texts, where it is put the first time.
  uint32_t text(std::string_view s);
  // The text at a place (until the next one is put there).
  const std::string &text_at(uint32_t place) const { return map_.texts[place]; }

  // The word of a verb, a noun or an adverb as GAC's editor shows it, as a
  // text of the map: the first entry in its table with the number; the
  // number itself when there is none.
  enum class vocabulary : uint8_t { verbs, nouns, adverbs };
  uint32_t word(vocabulary table, uint8_t number);
  uint32_t verb_word(uint8_t number) { return word(vocabulary::verbs, number); }
  // The heading of a verb's word, found once for each verb.
  heading verb_heading(uint8_t number);

  // Adds to the labels of ways with the same label between the same rooms
  // the tests that set each apart from the others: "SOUTH if CARR ( 1 )"
  // beside "SOUTH if NOT ( CARR ( 1 ) )", or beside "SOUTH" for the way that
  // tests nothing the others do not. Ways whose tests are the same keep
  // their labels.
  void tell_apart();

  // Marks every room reachable from the start along the ways.
  void find_reachable();

 private:
  // Room numbers, kinds and the places of texts: a repeated way is found
  // without building a string for it.
  struct way_key {
    int32_t from;
    uint16_t to;
    way_kind kind;
    uint32_t label, condition;
    bool operator==(const way_key &) const = default;
  };
  struct way_hash {
    size_t operator()(const way_key &k) const;
  };
  // Texts found by their characters, kept once, in the map's texts.
  struct text_hash {
    using is_transparent = void;
    const std::vector<std::string> *texts;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    size_t operator()(uint32_t place) const { return (*this)((*texts)[place]); }
  };
  struct text_equal {
    using is_transparent = void;
    const std::vector<std::string> *texts;
    std::string_view of(std::string_view s) const { return s; }
    std::string_view of(uint32_t place) const { return (*texts)[place]; }
    template <typename A, typename B>
    bool operator()(const A &a, const B &b) const {
      return of(a) == of(b);
    }
  };

  // Whether the graph has room for this many more bytes; counts them if so,
  // and marks the map cut if not.
  bool spend(size_t bytes);

  game_map &map_;
  // Room number -> its place in map_.rooms, or -1: one table for every map
  // read in the process (one at a time), whose entries the builder puts back
  // to -1 when it is done, so that a map costs its own rooms and ways, not a
  // table of every room number, each time it is read.
  int32_t *index_;
  std::unordered_set<way_key, way_hash> ways_;
  std::unordered_set<uint32_t, text_hash, text_equal> places_;  // of map_.texts
  std::vector<size_t> escaped_;  // each text's length as the graph writes it
  // Table and number (256 a table) -> the word's place in the texts; 0, the
  // empty text, until it is looked up (an empty word is looked up again each
  // time, alike).
  std::vector<uint32_t> words_;
  std::vector<uint8_t> headings_;  // verb number -> its heading, plus one; 0 until found
};

// The texts of the game as the map shows them: at most `limit` characters,
// and "..." after the last when the limit is reached, as a look-up writes.
constexpr unsigned room_text_limit = 40;
constexpr unsigned word_limit = 40;
std::string lookup_text(uint16_t addr, uint8_t length);
std::string word_text(uint16_t token);

// The condition tables' moves, added to the map.
void read_moves(map_builder &b);
