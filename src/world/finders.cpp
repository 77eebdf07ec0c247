// The finders: from a number to the first record that carries it.
//
// A fresh look-up walks its table from the first record to the first one
// that carries the wanted number. Once the caller has loaded the image for
// good, the first look-up in a table walks that table once to its end
// instead, with the walk a fresh look-up takes, and notes where each number
// first appears; every later look-up goes straight to that record, the one a
// fresh walk would stop at. Without this, a damaged table of thousands of
// records (or one whose chain runs on through memory) makes each of
// thousands of look-ups walk all of it.
#include <cstring>

#include "world/world.h"

unsigned image_remembered = 0;

namespace {

bool remembering = false;
unsigned loads_remembered = 0;  // calls of remember_lookups(true)

// Where each number first appears in a message or object table.
struct record_index {
  bool built;
  bool seen[256];
  record first[256];
};
record_index message_index, object_index;

// Where each room number below carried_room first appears in the room table,
// and that room's description once a look-up has needed it.
struct room_note {
  bool seen, described;
  room_record record;
  text_at text;
};
bool rooms_indexed;
room_note room_notes[carried_room];

// The first entry of each word number in one word table.
struct word_index {
  bool built;
  uint16_t table;
  bool seen[256];
  word_entry entry[256];
};
word_index word_indexes[3];  // the verb, noun and adverb tables

const record_index &indexed(record_index &x, const record_table &table) {
  if (x.built) return x;
  x.built = true;
  record_walk records(table);
  for (record r; records.next(r);) {
    if (!x.seen[r.number]) {
      x.seen[r.number] = true;
      x.first[r.number] = r;
    }
  }
  return x;
}

void index_rooms() {
  rooms_indexed = true;
  room_walk rooms;
  for (room_record r; rooms.next(r);) {
    if (r.number < carried_room && !room_notes[r.number].seen) {
      room_notes[r.number].seen = true;
      room_notes[r.number].record = r;
    }
  }
}

// The index of a word table, or null when three other tables hold the slots.
const word_index *indexed_words(uint16_t table) {
  for (word_index &x : word_indexes) {
    if (x.built && x.table == table) return &x;
    if (x.built) continue;
    x.built = true;
    x.table = table;
    word_walk words(table);
    for (word_entry e; words.next(e);) {
      if (!x.seen[e.number]) {
        x.seen[e.number] = true;
        x.entry[e.number] = e;
      }
    }
    return &x;
  }
  return nullptr;
}

bool record_numbered(record_index &x, const record_table &table, uint16_t n, record &found) {
  if (remembering) {
    indexed(x, table);
    if (n >= 256 || !x.seen[n]) return false;
    found = x.first[n];
    return true;
  }
  record_walk records(table);
  for (record r; records.next(r);) {
    if (r.number == n) {
      found = r;
      return true;
    }
  }
  return false;
}

}  // namespace

void remember_lookups(bool on) {
  remembering = on;
  remember_tokens(on);
  if (on && ++loads_remembered == 0) loads_remembered = 1;
  image_remembered = on ? loads_remembered : 0;
  // Only what was filled needs clearing, so a run that looks up little
  // touches little of these tables' memory.
  if (message_index.built) memset(&message_index, 0, sizeof message_index);
  if (object_index.built) memset(&object_index, 0, sizeof object_index);
  if (rooms_indexed) memset(room_notes, 0, sizeof room_notes);
  rooms_indexed = false;
  memset(word_indexes, 0, sizeof word_indexes);
}

bool message_numbered(uint16_t n, record &r) {
  return record_numbered(message_index, message_records, n, r);
}

bool object_numbered(uint16_t n, record &r) {
  return record_numbered(object_index, object_records, n, r);
}

bool room_text_numbered(uint16_t n, text_at &text) {
  if (n >= carried_room) return false;  // no room of the table, whatever its records say
  if (remembering) {
    if (!rooms_indexed) index_rooms();
    room_note &note = room_notes[n];
    if (!note.seen) return false;
    if (!note.described) {
      note.described = true;
      note.text = room_description(note.record.body(), note.record.length);
    }
    text = note.text;
    return true;
  }
  room_walk rooms;
  for (room_record r; rooms.next(r);) {
    if (r.number == n) {
      text = room_description(r.body(), r.length);
      return true;
    }
  }
  return false;
}

bool word_numbered(uint16_t table, uint8_t number, word_entry &e) {
  const word_index *x = remembering ? indexed_words(table) : nullptr;
  if (x == nullptr) return first_word(table, number, e);
  if (!x->seen[number]) return false;
  e = x->entry[number];
  return true;
}
