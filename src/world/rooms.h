// Where a room's description lies. Internal to the world subsystem.
#pragma once

#include <cstdint>

struct room_text {
  uint16_t addr;
  uint8_t length;
};

// The description of the room whose body (picture number) is at `body`: it
// follows the exit list's 0 byte, and its length is what the record's length
// leaves after the picture number and the exits, modulo 256. An exit list
// that never ends is cut where its walk comes back on itself, as if the 0
// stood there.
room_text room_description(uint16_t body, uint16_t length);
