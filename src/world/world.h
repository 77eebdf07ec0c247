// Objects, rooms and the starting room, and the short look-ups with which
// verbose mode follows a number to the text it stands for.
#pragma once

#include <cstdint>

// The object and room sections and the starting room.
void objects();
void rooms();
void begin();

// One object's body, from its weight byte; `length` is its record's length byte.
void show_object(uint16_t addr, uint8_t length);
// One room's body, from its picture number; `length` is its record's length.
void show_room(uint16_t addr, uint16_t length);

// The first words of a message, an object's description or a room's
// description (or "<nowhere>", "<carried>", "<unknown>" for rooms).
void short_message(uint16_t n);
void short_object(uint16_t n);
void short_roomdesc(uint16_t n);

// Each look-up walks its table afresh unless told that the image is loaded
// for good: then each table is walked once, on its first look-up, and every
// later look-up goes straight to the record a fresh walk would find, writing
// the same text. The run turns this on after loading; turning it on again, or
// off, forgets what was found (for a caller that loads another image).
void remember_lookups(bool on);

// Verbose annotations: "\t\t; " and the look-up's text, only with -v.
void v_room(uint16_t n);
void v_object(uint16_t n);
void v_message(uint16_t n);
void v_word(uint16_t table, uint16_t n);
