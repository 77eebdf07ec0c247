// The index: one walk of each table, one reading of each block's
// conditions to count them, and the cross-reference.
#include "varnox-explore/game_index.h"

#include "conditions/source.h"

namespace {

// Gathers from the loaded game what the page's sections look up. read_index walks the tables,
// keeping the first record of each number, then counts conditions, reads the map and
// cross-reference, and marks the markers and counters that get entries. The order matters: local
// counts need the blocks already found, the cross-reference takes the map, and the marking reads
// the cross-reference. The has_ methods and words answer from the finished index.
void read_words(uint16_t table, word_index &out) {
  out.at.fill(-1);
  word_walk entries(table);
  for (word_entry e; entries.next(e);) {
    int16_t &place = out.at[e.number];
    // place refers to the slot in out.at, so setting it records the new group. Words numbered 4,
    // 7, 4 make two groups, with at[4] = 0 and at[7] = 1, and the third word joins group 0.
    if (place < 0) {
      place = static_cast<int16_t>(out.groups.size());
      out.groups.push_back({e.number, {}});
    }
    out.groups[static_cast<size_t>(place)].words.push_back(e);
  }
}

void read_records(const record_table &table, std::vector<record> &out,
                  std::array<int16_t, 256> &at) {
  at.fill(-1);
  record_walk records(table);
  for (record r; records.next(r);) {
    if (at[r.number] >= 0) continue;
    at[r.number] = static_cast<int16_t>(out.size());
    out.push_back(r);
  }
}

uint32_t conditions_in(uint16_t code) {
  static condition_reader reader;
  static condition c{};
  instruction_walk walk(code);
  uint32_t n = 0;
  while (reader.next(walk, c)) n++;
  return n;
}

}  // namespace

bool game_index::has_condition(const condition_place &at) const {
  // Conditions are numbered from 1, so 0 would otherwise pass the tests below.
  if (at.number == 0) return false;
  switch (at.table) {
    case condition_table::high: return at.number <= high_count;
    case condition_table::low: return at.number <= low_count;
    case condition_table::local: {
      auto found = local_count.find(at.room);
      return found != local_count.end() && at.number <= found->second;
    }
  }
  return false;
}

bool game_index::has_entry(names kind, uint16_t n) const {
  switch (kind) {
    case names::room: return has_room(n);
    case names::object: return has_object(n);
    case names::message: return has_message(n);
    case names::verb:
    case names::noun:
    // n can exceed the 256 slots, so its range is tested before it is used as an index.
    case names::adverb: return n < 256 && words(kind).at[n] >= 0;
    case names::marker: return n < 256 && marker_entry[n];
    case names::counter: return n < 256 && counter_entry[n];
    case names::nothing: return false;
  }
  return false;
}

const word_index &game_index::words(names kind) const {
  // Any kind but verb and noun gives the adverbs, so callers must pass one of the three.
  return kind == names::verb ? verbs : kind == names::noun ? nouns : adverbs;
}

game_index read_index() {
  game_index x;
  x.start = peek2(pfa->startroom_addr);
  room_walk records;
  for (room_record r; records.next(r);) {
    // emplace refuses a number already present, so rooms numbered 1, 2, 1 keep places 0 and 1 and
    // the third record is dropped.
    if (!x.room_at.emplace(r.number, static_cast<uint32_t>(x.rooms.size())).second) continue;
    x.rooms.push_back(r);
  }
  read_records(object_records, x.objects, x.object_at);
  read_records(message_records, x.messages, x.message_at);
  read_words(verb_table(), x.verbs);
  read_words(noun_table(), x.nouns);
  read_words(adverb_table(), x.adverbs);
  local_walk entries;
  for (local_entry e; entries.next(e);)
    if (x.local_code.emplace(e.room, e.code()).second) x.locals.push_back(e);
  x.high_count = conditions_in(hpcs_table());
  x.low_count = conditions_in(lpcs_table());
  // x.locals holds one block for each room, so a later block for the same room is not counted.
  for (const local_entry &e : x.locals) x.local_count[e.room] = conditions_in(e.code());
  x.map = read_map();
  read_cross_reference(x.xref, x.map);
  for (const xref_entry &e : x.xref.entries) {
    if (e.computed) continue;
    if (e.kind == names::marker && e.number < 256) x.marker_entry[e.number] = true;
    if (e.kind == names::counter && e.number < 256) x.counter_entry[e.number] = true;
  }
  // These get an entry even when no condition names them. Their numbers index arrays of 256, so
  // engine_flags must stay below that.
  for (size_t i = 0; i < engine_flag_count; i++)
    (engine_flags[i].kind == names::marker ? x.marker_entry : x.counter_entry)
        [engine_flags[i].number] = true;
  return x;
}
