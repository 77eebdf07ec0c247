// Damaged games for the tests of the table walks and the listing: tables
// that lap the image, records too short for their fixed fields, exits that
// run past their record, and an image of nothing but 0xFF bytes. Each gives
// the addresses its tests name.
#pragma once

#include <cstdint>

#include "game.h"

namespace gac {

// A memory of 0xFF bytes but for GAC's punctuation table, in the machine's
// snapshot: every table's cell points at 0xFFFF.
image all_ff(machine m);

// The same with 0x7F bytes: every table's cell points at 0x7F7F, and no byte
// has the bit that ends a token, so that every word and every text runs on
// through the whole image.
image no_token_ends(machine m);

// A C64 message and object table that laps the image: 256 records numbered
// 255, each of length 255 (257 bytes a step), at first + 257k, the last of
// them at first - 1, where the steps add up to 65,535. The next step reaches
// 65,536 at first + 256, the last byte of the first record, where a record
// numbered 7 stands that the walk never reads. Every text is token 0, "A",
// but the first and the last message's, whose first text word (0xC0C0 and
// 0xC0FF, the last record's body being the first's length and text) ends it
// at once. The last object, at first - 1, weighs 255 and starts in room
// 0xC0C0, the first weighs 0xC0 and starts in room 0xC0.
struct lapping_records {
  static constexpr uint16_t first = 0x0120, unread = 0x0220;
  static constexpr int records = 256;
  image g{machine::c64};
  lapping_records();
};

// A Spectrum room table whose first room's length, 0xFFFF, puts the next
// record 3 bytes on, inside it: room 1 (picture 5, one exit 1 to 1, "A dark
// hall") is the only room. The record 3 bytes on would be room 1535; objects
// 1 and 2 start in rooms 1 and 1535.
struct lapping_rooms {
  static constexpr uint16_t unread = 1535;
  image g{machine::spectrum};
  uint16_t room, objects;
  lapping_rooms();
};

// A Spectrum room of length 8 whose exit list has no 0 inside it: the exit
// 1 to 1 at offset 6 fits, the direction 2 at offset 9 does not, and the
// description is the word at offset 10, "Hall". The table ends at offset 12.
struct exits_past_record {
  image g{machine::spectrum};
  uint16_t room;
  exits_past_record();
};

// A Spectrum object or room record of length 0, 1 or 2, too short for its
// fixed fields (or of length 3, which holds them): object 1 (weight 5,
// starting in room 0x0203, "Key") or room 1 (picture 0x0203, the byte 4
// after it, "Hall" from offset 7). The bytes where the next record would
// start give it a number: 5, 3 or 2 for the object, 0x0203, 0x0402 or
// 0x0204 for the room, and the text's first byte after a record of length 3.
struct short_record {
  image g{machine::spectrum};
  uint16_t record;
  short_record(bool room, int length);
};

// A picture table on the machine that laps the image: picture 1 at 0x6000
// steps 0x5000 to picture 2 at 0xB000, whose step (0xB010 by default) takes
// the walk to 0x6010, picture 3's place inside picture 1, past the whole
// image; with a step of 0xAFF0 it wraps to picture 4 at 0x5FF0 short of it,
// whose step of 0x20 then covers it. The code bytes are all 0.
struct lapping_pictures {
  static constexpr uint16_t first = 0x6000, second = 0xB000, inside = 0x6010, short_of = 0x5FF0;
  image g;
  lapping_pictures(machine m, uint16_t second_step = 0xB010);
};

}  // namespace gac
