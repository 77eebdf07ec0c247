// Objects, rooms and messages as the game keeps them: walks over their
// tables, and the finders that take a number to its record.
#pragma once

#include <cstdint>

#include "image/image.h"
#include "text/text.h"

// The message and object tables: records of a number byte, a length byte and
// that many bytes of body, ended by number 0.
uint16_t message_table();
uint16_t object_table();

struct record {
  uint16_t addr;
  uint8_t number;
  uint8_t length;
  uint16_t body() const { return static_cast<uint16_t>(addr + 2); }
};

// What sets the two tables' walks apart: where the table lies, and the bytes
// of fixed fields a record's body holds before its text (an object's weight
// and starting room). A record whose length is below that is the last one a
// walk hands out: its table ends after it.
struct record_table {
  uint16_t (*address)();
  uint8_t fields;
};
extern const record_table message_records, object_records;

// Every record in order, until number 0, a record too short for its fields,
// or the step that brings the walk's steps (2 + length each) to the whole
// image.
class record_walk {
 public:
  explicit record_walk(const record_table &t) : at_(t.address()), fields_(t.fields) {}
  bool next(record &r);

 private:
  covering_walk cover_;
  uint16_t at_;
  uint8_t fields_;
  bool ended_ = false;
};

// A message's text: the whole body. An object's body: its weight byte, its
// starting room (a word) and its description, whose length is the record's
// length less 3, modulo 256.
struct text_at {
  uint16_t addr;
  uint8_t length;
};
inline text_at message_text(const record &r) { return {r.body(), r.length}; }
inline uint8_t object_weight(const record &r) { return peek1(r.body()); }
inline uint16_t object_start(const record &r) { return peek2(static_cast<uint16_t>(r.addr + 3)); }
inline text_at object_text(const record &r) {
  return {static_cast<uint16_t>(r.addr + 5), static_cast<uint8_t>(r.length - 3)};
}

// The room table: records of a 16-bit number, a 16-bit length and that many
// bytes of body (a picture number, exits and the description), ended by
// number 0.
uint16_t room_table();

struct room_record {
  uint16_t addr;
  uint16_t number;
  uint16_t length;
  uint16_t body() const { return static_cast<uint16_t>(addr + 4); }
};

// The bytes a room's body holds whatever its exits: the picture number and
// the exit list's 0.
constexpr uint16_t room_fields = 3;

// Every room in order, until number 0, a room shorter than room_fields (the
// last one handed out), or the step that brings the walk's steps (4 + length
// each) to the whole image.
class room_walk {
 public:
  room_walk() : at_(room_table()) {}
  bool next(room_record &r);

 private:
  covering_walk cover_;
  uint16_t at_;
  bool ended_ = false;
};

inline uint16_t room_picture(const room_record &r) { return peek2(r.body()); }

// A room's exits, from its body: a direction (a verb number) and a 16-bit
// room, ended by direction 0. The list ends inside its record: an exit is
// read only where it and the 0 after it fit in the record's 4 + length
// bytes, that is at offsets 6 + 3k of the record up to its length; past
// that the list ends as at a 0 byte.
struct room_exit {
  uint16_t addr;
  uint8_t direction;
  uint16_t room;
};

class exit_walk {
 public:
  // The exits of the room whose body is at `body`, in a record of `length`.
  exit_walk(uint16_t body, uint16_t length)
      : at_(static_cast<uint16_t>(body + 2)), left_(length - first_exit) {}
  // Inline: a damaged game's rooms have thousands of exits each.
  bool next(room_exit &e) {
    if (left_ < 0) return false;
    uint8_t direction = peek1(at_);
    if (direction == 0) return false;
    e = {at_, direction, peek2(static_cast<uint16_t>(at_ + 1))};
    at_ = static_cast<uint16_t>(at_ + 3);
    left_ -= 3;
    return true;
  }

 private:
  static constexpr int32_t first_exit = 6;  // the first exit's offset in its record
  uint16_t at_;
  int32_t left_;  // the length less the next exit's offset in the record
};

// The description of the room whose body (picture number) is at `body`: it
// follows the exit list's 0 byte (or the place the list ended in its record),
// and its length is what the record's length leaves after the picture number,
// the exits and the 0, modulo 256.
text_at room_description(uint16_t body, uint16_t length);

// Rooms numbered from here on are carried: no room of the table.
constexpr uint16_t carried_room = 0x7F00;

// Finders: the first record with a number, as a walk of its table from the
// start finds it. Each walks its table afresh unless told that the image is
// loaded for good: then each table is walked once, on its first look-up, and
// every later look-up goes straight to the record a fresh walk would find.
// Turning it on again, or off, forgets what was found (for a caller that
// loads another image). The dictionary's token index (remember_tokens) is
// switched with them: a caller that has loaded its image makes this one call.
void remember_lookups(bool on);
// 0 while look-ups are walked afresh; otherwise a number that changes with
// every remember_lookups(true). Whatever a caller keeps of the image beside
// the finders (the listing keeps its look-ups' texts) holds while it stays
// the same, and is forgotten with theirs.
extern unsigned image_remembered;  // set by remember_lookups alone
inline unsigned remembered_image() { return image_remembered; }
bool message_numbered(uint16_t n, record &r);
bool object_numbered(uint16_t n, record &r);
// The description of room n (1 to carried_room - 1); false when the room
// table has no such room.
bool room_text_numbered(uint16_t n, text_at &text);
// The first entry of a word table with this number.
bool word_numbered(uint16_t table, uint8_t number, word_entry &e);
