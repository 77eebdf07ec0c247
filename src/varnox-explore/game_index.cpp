// The index: one walk of each table.
#include "varnox-explore/game_index.h"

namespace {

void read_words(uint16_t table, word_index &out) {
  out.at.fill(-1);
  word_walk entries(table);
  for (word_entry e; entries.next(e);) {
    int16_t &place = out.at[e.number];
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

}  // namespace

const word_index &game_index::words(names kind) const {
  return kind == names::verb ? verbs : kind == names::noun ? nouns : adverbs;
}

game_index read_index() {
  game_index x;
  x.start = peek2(pfa->startroom_addr);
  room_walk records;
  for (room_record r; records.next(r);) {
    if (!x.room_at.emplace(r.number, static_cast<uint32_t>(x.rooms.size())).second) continue;
    x.rooms.push_back(r);
    exit_walk exits(r.body(), r.length);
    for (room_exit e; exits.next(e);) x.ways_in[e.room].push_back({r.number, e.direction});
  }
  read_records(object_records, x.objects, x.object_at);
  read_records(message_records, x.messages, x.message_at);
  for (const record &r : x.objects) x.objects_from[object_start(r)].push_back(r.number);
  read_words(verb_table(), x.verbs);
  read_words(noun_table(), x.nouns);
  read_words(adverb_table(), x.adverbs);
  local_walk entries;
  for (local_entry e; entries.next(e);)
    if (x.local_code.emplace(e.room, e.code()).second) x.locals.push_back(e);
  return x;
}
