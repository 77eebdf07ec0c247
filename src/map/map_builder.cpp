// The map's rooms by number, its ways, the words that label them, and the
// bound on the graph's size.
#include "map/map_builder.h"

#include <cstdlib>

#include "text/text.h"

namespace {

// Collects a text as the listing's look-ups write it: each character up to
// the limit, then "..." once the limit is used up.
struct capped_text final : char_sink {
  std::string text;
  unsigned left;
  explicit capped_text(unsigned limit) : left(limit) { text.reserve(limit + 3); }
  bool put(uint8_t c) override {
    text += static_cast<char>(c);
    if (--left == 0) {
      text += "...";
      return false;
    }
    return true;
  }
};

// The rooms' places by number (see map_builder::index_), and whether a
// builder has them.
int32_t *room_places() {
  static std::vector<int32_t> places(65536, -1);
  return places.data();
}
bool room_places_taken = false;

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

size_t map_builder::way_hash::operator()(const way_key &k) const {
  uint64_t rooms = static_cast<uint64_t>(static_cast<uint32_t>(k.from)) << 32 |
                   uint64_t{k.to} << 8 | static_cast<uint64_t>(k.kind);
  uint64_t texts = uint64_t{k.label} << 32 | k.condition;
  return std::hash<uint64_t>()(rooms * 0x9E3779B97F4A7C15u ^ texts);
}

map_builder::map_builder(game_map &m)
    : map_(m),
      index_(room_places()),
      places_(16, text_hash{&m.texts}, text_equal{&m.texts}),
      escaped_(m.texts.size(), 0),
      words_(3 * 256, 0),
      headings_(256, 0) {
  if (room_places_taken) abort();  // two maps read at once
  room_places_taken = true;
  for (uint32_t i = 0; i < map_.texts.size(); i++) places_.insert(i);
}

map_builder::~map_builder() {
  for (const map_room &r : map_.rooms) index_[r.number] = -1;
  room_places_taken = false;
}

bool map_builder::spend(size_t bytes) {
  if (map_.dot_bytes + bytes > max_dot_bytes) {
    map_.cut = true;
    return false;
  }
  map_.dot_bytes += bytes;
  return true;
}

bool map_builder::add_room(uint16_t number, std::string text) {
  if (!spend(dot_room_bytes + dot_escaped_size(text))) return false;
  index_[number] = static_cast<int32_t>(map_.rooms.size());
  map_.rooms.push_back({number, true, std::move(text), false});
  return true;
}

void map_builder::mention(uint16_t number) {
  if (index_[number] >= 0) return;
  index_[number] = static_cast<int32_t>(map_.rooms.size());
  map_.rooms.push_back({number, false, "", false});
}

bool map_builder::add_way(const map_way &w) {
  way_key key{w.from, w.to, w.kind, w.label, w.condition};
  if (ways_.count(key) != 0) return true;
  if (map_.ways.size() >= max_ways) {
    map_.cut = true;
    return false;
  }
  // The way's line, and the line of each room it leads from or to that the
  // map does not have yet (one the table lacks, whose line has no text).
  size_t bytes = dot_way_bytes + escaped_[w.label] + escaped_[w.condition];
  if (w.from != any_room && !has(static_cast<uint16_t>(w.from))) bytes += dot_room_bytes;
  if (w.to != w.from && !has(w.to)) bytes += dot_room_bytes;
  if (!spend(bytes)) return false;
  ways_.insert(key);
  if (w.from == any_room)
    map_.any_room_moves = true;
  else
    mention(static_cast<uint16_t>(w.from));
  mention(w.to);
  map_way &added = map_.ways.emplace_back(w);
  if (w.from != any_room)
    added.from_place = static_cast<uint32_t>(index_[static_cast<uint16_t>(w.from)]);
  added.to_place = static_cast<uint32_t>(index_[w.to]);
  return true;
}

uint32_t map_builder::text(std::string_view s) {
  auto found = places_.find(s);
  if (found != places_.end()) return *found;
  uint32_t place = static_cast<uint32_t>(map_.texts.size());
  escaped_.push_back(dot_escaped_size(s));
  map_.texts.emplace_back(s);
  places_.insert(place);
  return place;
}

uint32_t map_builder::word(vocabulary table, uint8_t number) {
  uint32_t &place = words_[static_cast<size_t>(table) * 256 + number];
  if (place == 0) {
    static uint16_t (*const tables[])() = {verb_table, noun_table, adverb_table};
    word_entry e;
    place = text(first_word(tables[static_cast<size_t>(table)](), number, e) ? word_text(e.token)
                                                                              : std::to_string(number));
  }
  return place;
}

heading map_builder::verb_heading(uint8_t number) {
  if (headings_[number] == 0)
    headings_[number] = static_cast<uint8_t>(static_cast<uint8_t>(heading_of(text_at(verb_word(number)))) + 1);
  return static_cast<heading>(headings_[number] - 1);
}

void map_builder::find_reachable() {
  // The ways out of each room, by the room's place on the map, in one array:
  // counted first, then filled. A move that can start in any room is open
  // from the start, as the player is always in some room.
  const size_t rooms = map_.rooms.size();
  std::vector<uint32_t> first(rooms + 1, 0);
  for (const map_way &w : map_.ways)
    if (w.from != any_room) first[w.from_place + 1]++;
  for (size_t i = 0; i < rooms; i++) first[i + 1] += first[i];
  std::vector<uint32_t> to(first[rooms]), filled(first.begin(), first.end() - 1);
  std::vector<uint32_t> todo;  // places reached, in the order they are reached
  std::vector<bool> seen(rooms, false);
  auto reach = [&](uint32_t place) {
    if (!seen[place]) {
      seen[place] = true;
      todo.push_back(place);
    }
  };
  reach(static_cast<uint32_t>(index_[map_.start]));
  for (const map_way &w : map_.ways) {
    if (w.from == any_room)
      reach(w.to_place);
    else
      to[filled[w.from_place]++] = w.to_place;
  }
  for (size_t next = 0; next < todo.size(); next++)
    for (uint32_t i = first[todo[next]]; i < first[todo[next] + 1]; i++) reach(to[i]);
  for (size_t p = 0; p < rooms; p++) map_.rooms[p].reachable = seen[p];
}
