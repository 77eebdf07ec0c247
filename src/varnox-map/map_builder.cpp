// The map's rooms by number, its ways and the words that label them.
#include "varnox-map/map_builder.h"

#include <deque>

#include "text/text.h"

namespace {

// Collects a text as the listing's look-ups write it: each character up to
// the limit, then "..." once the limit is used up.
struct capped_text final : char_sink {
  std::string text;
  unsigned left;
  explicit capped_text(unsigned limit) : left(limit) {}
  bool put(uint8_t c) override {
    text += static_cast<char>(c);
    if (--left == 0) {
      text += "...";
      return false;
    }
    return true;
  }
};

}  // namespace

std::string lookup_text(uint16_t addr, uint8_t length) {
  capped_text t(room_text_limit);
  decode_text(addr, length, letter_case::listing, t);
  return t.text;
}

std::string word_text(uint16_t token) {
  capped_text t(word_limit);
  put_token_chars(find_token(token), t);
  return t.text;
}

map_builder::map_builder(game_map &m)
    : map_(m), index_(65536, -1), words_(256), word_known_(256, false) {}

void map_builder::add_room(uint16_t number, std::string text) {
  index_[number] = static_cast<int32_t>(map_.rooms.size());
  map_.rooms.push_back({number, true, std::move(text), false});
}

void map_builder::mention(uint16_t number) {
  if (index_[number] >= 0) return;
  index_[number] = static_cast<int32_t>(map_.rooms.size());
  map_.rooms.push_back({number, false, "", false});
}

bool map_builder::add_way(map_way w) {
  std::string key = std::to_string(w.from) + ' ' + std::to_string(w.to) + ' ' +
                    std::to_string(static_cast<int>(w.kind)) + ' ' + w.label + '\0' + w.condition;
  if (ways_.count(key) != 0) return true;
  if (map_.ways.size() >= max_ways) {
    map_.cut = true;
    return false;
  }
  ways_.insert(std::move(key));
  if (w.from == any_room)
    map_.any_room_moves = true;
  else
    mention(static_cast<uint16_t>(w.from));
  mention(w.to);
  map_.ways.push_back(std::move(w));
  return true;
}

const std::string &map_builder::verb_word(uint8_t number) {
  if (!word_known_[number]) {
    word_known_[number] = true;
    word_entry e;
    words_[number] = first_word(verb_table(), number, e) ? word_text(e.token)
                                                         : std::to_string(number);
  }
  return words_[number];
}

void map_builder::find_reachable() {
  // The ways out of each room, and out of "any room": the player is always in
  // some room, so a move that can start anywhere is open from the start.
  std::vector<std::vector<uint16_t>> out(65536);
  std::vector<uint16_t> from_anywhere;
  for (const map_way &w : map_.ways) {
    if (w.from == any_room)
      from_anywhere.push_back(w.to);
    else
      out[static_cast<uint16_t>(w.from)].push_back(w.to);
  }
  std::vector<bool> seen(65536, false);
  std::deque<uint16_t> todo;
  auto reach = [&](uint16_t n) {
    if (!seen[n]) {
      seen[n] = true;
      todo.push_back(n);
    }
  };
  reach(map_.start);
  for (uint16_t n : from_anywhere) reach(n);
  while (!todo.empty()) {
    uint16_t n = todo.front();
    todo.pop_front();
    for (uint16_t to : out[n]) reach(to);
  }
  for (map_room &r : map_.rooms) r.reachable = seen[r.number];
}
