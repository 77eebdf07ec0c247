// Short look-ups and the verbose annotators built on them.
#include <cstdio>
#include <cstring>

#include "image/image.h"
#include "text/text.h"
#include "varnox/varnox.h"
#include "world/rooms.h"
#include "world/world.h"

namespace {

constexpr uint16_t message_limit = 50;  // of a message or an object's text
constexpr uint16_t room_limit = 40;     // of a room's description
constexpr uint16_t carried = 0x7F00;    // room numbers from here on: carried
constexpr uint16_t none = 0xFFFF;       // a value the code computes at play time

void annotation() { fputs("\t\t; ", outfile); }

// Remembered look-ups. A look-up walks its table from the first record to the
// first one that carries the wanted number. Once the run has loaded the image
// for good, the first look-up in a table walks that table once to its end
// instead, bounded the same way, and notes where each number first appears;
// every later look-up goes straight to that record, the one a fresh walk would
// stop at, and writes what the fresh walk would. Texts are still decoded afresh
// every time, each token found by its own walk of the dictionary. Without this,
// a damaged table of thousands of records (or one whose chain runs on through
// memory) makes each of thousands of annotations walk all of it.
bool remembering = false;

// Where each number first appears in a message or object table: records of a
// number byte and a length byte, ended by number 0.
struct record_index {
  bool built;
  bool seen[256];
  uint16_t record[256];
};
record_index message_index, object_index;

// Where each room number below `carried` first appears in the room table, and
// that room's description once a look-up has needed it.
struct room_note {
  bool seen, described;
  uint16_t record;
  room_text text;
};
bool rooms_indexed;
room_note room_notes[carried];

// The first entry of each word number in one word table.
struct word_index {
  bool built;
  uint16_t table;
  bool seen[256];
  uint16_t entry[256];
};
word_index word_indexes[3];  // the verb, noun and adverb tables

const record_index &indexed(record_index &x, uint16_t table) {
  if (x.built) return x;
  x.built = true;
  walk records;
  for (uint16_t r = table; records.first_visit(r);) {
    uint8_t k = peek1(r);
    if (k == 0) break;
    if (!x.seen[k]) {
      x.seen[k] = true;
      x.record[k] = r;
    }
    r = static_cast<uint16_t>(r + 2 + peek1(static_cast<uint16_t>(r + 1)));
  }
  return x;
}

void index_rooms() {
  rooms_indexed = true;
  walk records;
  for (uint16_t p = table_at(pfa->rooms_ptr); records.first_visit(p);) {
    uint16_t k = peek2(p);
    if (k == 0) break;
    if (k < carried && !room_notes[k].seen) {
      room_notes[k].seen = true;
      room_notes[k].record = p;
    }
    p = static_cast<uint16_t>(p + 4 + peek2(static_cast<uint16_t>(p + 2)));
  }
}

// The index of a word table, or null when three other tables hold the slots.
const word_index *indexed_words(uint16_t table) {
  for (word_index &x : word_indexes) {
    if (x.built && x.table == table) return &x;
    if (x.built) continue;
    x.built = true;
    x.table = table;
    walk entries;
    for (uint16_t e = table; entries.first_visit(e); e = static_cast<uint16_t>(e + 3)) {
      uint8_t k = peek1(e);
      if (k == 0) break;
      if (!x.seen[k]) {
        x.seen[k] = true;
        x.entry[k] = e;
      }
    }
    return &x;
  }
  return nullptr;
}

// Each of these writes what its look-up writes and returns true, or returns
// false, having written nothing, when look-ups are not remembered.
bool remembered_message(uint16_t n) {
  if (!remembering) return false;
  const record_index &x = indexed(message_index, table_at(pfa->messages_ptr));
  if (n < 256 && x.seen[n]) {
    uint16_t r = x.record[n];
    show_message_len(static_cast<uint16_t>(r + 2), peek1(static_cast<uint16_t>(r + 1)),
                     message_limit);
  }
  return true;
}

bool remembered_object(uint16_t n) {
  if (!remembering) return false;
  const record_index &x = indexed(object_index, table_at(pfa->objects_ptr));
  if (n < 256 && x.seen[n]) {
    uint16_t p = x.record[n];
    uint8_t len = peek1(static_cast<uint16_t>(p + 1));
    show_message_len(static_cast<uint16_t>(p + 5), static_cast<uint8_t>(len - 3), message_limit);
  }
  return true;
}

// For a room number from 1 to 0x7EFF.
bool remembered_room(uint16_t n) {
  if (!remembering) return false;
  if (!rooms_indexed) index_rooms();
  room_note &note = room_notes[n];
  if (!note.seen) {
    fputs("<unknown>", outfile);
    return true;
  }
  if (!note.described) {
    note.described = true;
    note.text = room_description(static_cast<uint16_t>(note.record + 4),
                                 peek2(static_cast<uint16_t>(note.record + 2)));
  }
  show_message_len(note.text.addr, note.text.length, room_limit);
  return true;
}

bool remembered_word(uint16_t table, uint8_t number) {
  if (!remembering) return false;
  const word_index *x = indexed_words(table);
  if (x == nullptr) return false;
  if (x->seen[number])
    write_token(find_token(peek2(static_cast<uint16_t>(x->entry[number] + 1)) & 0x7FF));
  return true;
}

}  // namespace

void remember_lookups(bool on) {
  remembering = on;
  // Only what was filled needs clearing, so a run that looks up little
  // touches little of these tables' memory.
  if (message_index.built) memset(&message_index, 0, sizeof message_index);
  if (object_index.built) memset(&object_index, 0, sizeof object_index);
  if (rooms_indexed) memset(room_notes, 0, sizeof room_notes);
  rooms_indexed = false;
  memset(word_indexes, 0, sizeof word_indexes);
}

void short_message(uint16_t n) {
  if (remembered_message(n)) return;
  walk records;
  for (uint16_t r = table_at(pfa->messages_ptr); records.first_visit(r);) {
    uint8_t k = peek1(r);
    if (k == 0) return;
    uint8_t len = peek1(static_cast<uint16_t>(r + 1));
    if (k == n) {
      show_message_len(static_cast<uint16_t>(r + 2), len, message_limit);
      return;
    }
    r = static_cast<uint16_t>(r + 2 + len);
  }
}

void short_object(uint16_t n) {
  if (remembered_object(n)) return;
  walk records;
  for (uint16_t p = table_at(pfa->objects_ptr); records.first_visit(p);) {
    uint8_t k = peek1(p);
    if (k == 0) return;
    uint8_t len = peek1(static_cast<uint16_t>(p + 1));
    if (k == n) {
      show_message_len(static_cast<uint16_t>(p + 5), static_cast<uint8_t>(len - 3),
                       message_limit);
      return;
    }
    p = static_cast<uint16_t>(p + 2 + len);
  }
}

void short_roomdesc(uint16_t n) {
  if (n == 0) {
    fputs("<nowhere>", outfile);
    return;
  }
  if (n >= carried) {
    fputs("<carried>", outfile);
    return;
  }
  if (remembered_room(n)) return;
  walk records;
  for (uint16_t p = table_at(pfa->rooms_ptr); records.first_visit(p);) {
    uint16_t k = peek2(p);
    if (k == 0) break;
    uint16_t len = peek2(static_cast<uint16_t>(p + 2));
    if (k == n) {
      room_text d = room_description(static_cast<uint16_t>(p + 4), len);
      show_message_len(d.addr, d.length, room_limit);
      return;
    }
    p = static_cast<uint16_t>(p + 4 + len);
  }
  fputs("<unknown>", outfile);
}

void v_room(uint16_t n) {
  if (!verbose || n == none) return;
  annotation();
  short_roomdesc(n);
}

void v_object(uint16_t n) {
  if (!verbose || n == none || n == 0) return;
  annotation();
  short_object(n);
}

void v_message(uint16_t n) {
  if (!verbose || n == none || n == 0) return;
  annotation();
  short_message(n);
}

void v_word(uint16_t table, uint16_t n) {
  if (!verbose || n == none) return;
  annotation();
  uint8_t number = static_cast<uint8_t>(n & 0xFF);
  if (!remembered_word(table, number)) print_word(table, number);
}
