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

// The first record numbered n in a table of records that start with a number
// byte and a length byte (messages, objects), found by a fresh walk or, once
// look-ups are remembered, from the table's index. False when there is none.
bool record_numbered(record_index &x, uint16_t table, uint16_t n, uint16_t &at) {
  if (remembering) {
    indexed(x, table);
    if (n >= 256 || !x.seen[n]) return false;
    at = x.record[n];
    return true;
  }
  walk records;
  for (uint16_t r = table; records.first_visit(r);) {
    uint8_t k = peek1(r);
    if (k == 0) return false;
    if (k == n) {
      at = r;
      return true;
    }
    r = static_cast<uint16_t>(r + 2 + peek1(static_cast<uint16_t>(r + 1)));
  }
  return false;
}

// Where the description of room n (1 to 0x7EFF) lies, found as the record
// look-up above is; false when the room table has no such room.
bool room_text_of(uint16_t n, room_text &text) {
  if (remembering) {
    if (!rooms_indexed) index_rooms();
    room_note &note = room_notes[n];
    if (!note.seen) return false;
    if (!note.described) {
      note.described = true;
      note.text = room_description(static_cast<uint16_t>(note.record + 4),
                                   peek2(static_cast<uint16_t>(note.record + 2)));
    }
    text = note.text;
    return true;
  }
  walk records;
  for (uint16_t p = table_at(pfa->rooms_ptr); records.first_visit(p);) {
    uint16_t k = peek2(p);
    if (k == 0) return false;
    uint16_t len = peek2(static_cast<uint16_t>(p + 2));
    if (k == n) {
      text = room_description(static_cast<uint16_t>(p + 4), len);
      return true;
    }
    p = static_cast<uint16_t>(p + 4 + len);
  }
  return false;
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
  uint16_t r;
  if (record_numbered(message_index, table_at(pfa->messages_ptr), n, r))
    show_message_len(static_cast<uint16_t>(r + 2), peek1(static_cast<uint16_t>(r + 1)),
                     message_limit);
}

void short_object(uint16_t n) {
  uint16_t p;
  if (record_numbered(object_index, table_at(pfa->objects_ptr), n, p))
    show_message_len(static_cast<uint16_t>(p + 5),
                     static_cast<uint8_t>(peek1(static_cast<uint16_t>(p + 1)) - 3), message_limit);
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
  room_text d;
  if (room_text_of(n, d))
    show_message_len(d.addr, d.length, room_limit);
  else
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
