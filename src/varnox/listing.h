// The listing: every section of it and the pieces the sections share, all
// writing to `outfile`. Built on the game's tables as the library reads them.
#pragma once

#include <cstdint>

#include "conditions/conditions.h"
#include "image/image.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "world/world.h"

// Opens `snafile`, recognises its kind and loads the image; ends the run on
// any failure.
void init();

// Vocabulary.
// Writes the token whose characters start at addr, up to the one with bit 7 set.
void write_token(uint16_t addr);
// Writes the token of the first entry numbered `number` in a word table, or
// nothing when the table has no such entry.
void print_word(uint16_t table, uint8_t number);
// Lists every entry of a word table, one line each.
void dump_words(uint16_t table);
void verbs();
void nouns();
void adverbs();

// Texts. Writes the packed text of `length` bytes at addr, at most `limit`
// characters of it, then "..." if the limit was reached. Wraps at column 79
// under the six-space indent.
void show_message_len(uint16_t addr, uint8_t length, uint16_t limit);
// The same for a whole text.
void show_message(uint16_t addr, uint8_t length);
void messages();

// Objects, rooms and the starting room.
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

// Verbose annotations: "\t\t; " and the look-up's text, only with -v.
void v_room(uint16_t n);
void v_object(uint16_t n);
void v_message(uint16_t n);
void v_word(uint16_t table, uint16_t n);

// Conditions, with the model of the value stack that verbose mode reads.
extern uint16_t stack[64];
extern uint16_t sp;
void push(uint16_t value);
uint16_t pop();
// Lists one code block; returns the address just after the byte that ended it.
uint16_t showcond(uint16_t addr);
void hpcs();
void lcs();
void lpcs();

// Pictures, in the loaded machine's encoding.
void graphics();
void graphics_spectrum();
void graphics_c64();
void graphics_cpc();
// One picture's code: the Spectrum's from its count byte; the CPC's and the
// C64's from their palette, bounded by the record's length.
void show_gfx_spectrum(uint16_t addr);
void show_gfx_c64(uint16_t addr, int length);
void show_gfx_cpc(uint16_t addr, int length);

// The custom font section (Spectrum only), and a byte with its bits reversed.
void font();
uint8_t mirror(uint8_t b);
