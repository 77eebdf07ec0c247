// Text and vocabulary: GAC's dictionary of word tokens, the verb, noun and
// adverb tables, the packed-text decoder and the message table.
#pragma once

#include <cstdint>

// The image address of token n's first character (n of 0 or below is token 0).
uint16_t find_token(int n);
// Writes the token whose characters start at addr, up to the one with bit 7 set.
void write_token(uint16_t addr);
// Writes the token of the first entry numbered `number` in a word table, or
// nothing when the table has no such entry.
void print_word(uint16_t table, uint8_t number);
// Lists every entry of a word table, one line each.
void dump_words(uint16_t table);

// The three vocabulary sections.
void verbs();
void nouns();
void adverbs();

// The word tables, as the conditions' annotations find them.
uint16_t verb_table();
uint16_t noun_table();
uint16_t adverb_table();

// Writes the packed text of `length` bytes at addr, at most `limit` characters
// of it, then "..." if the limit was reached. Wraps at column 79 under the
// six-space indent.
void show_message_len(uint16_t addr, uint8_t length, uint16_t limit);
// The same for a whole text.
void show_message(uint16_t addr, uint8_t length);

// The message section.
void messages();
