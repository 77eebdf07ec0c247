// Text and vocabulary: GAC's dictionary of word tokens, the verb, noun and
// adverb tables, and the decoder of packed text. Decoded characters go to a
// character sink, so that one decoder serves every program: the listing
// wraps and cuts them, a companion collects them into a string.
#pragma once

#include <cstdint>
#include <string>

#include "image/image.h"

// Where decoded characters go, one at a time.
struct char_sink {
  // Takes one character; false to end the text there.
  virtual bool put(uint8_t c) = 0;

 protected:
  ~char_sink() = default;
};

// How a token's letters are cased for its mode (0 capitalised, 1 lowered,
// 2 as stored).
enum class letter_case : uint8_t {
  // Mode 1 lowers every character with bit 6 set (bit 5 set with it), mode 0
  // every one but the token's first.
  listing,
  // GAC's own: characters below 0x41 stay as stored in every mode; mode 1
  // lowers every other one, mode 0 every other one but the first of them.
  gac,
};

// The image address of token n's first character (n of 0 or below is token 0):
// where a walk of the dictionary from its first entry, n entries on, arrives.
uint16_t find_token(int n);
// That walk itself, taken afresh on every call.
uint16_t walk_to_token(int n);
// Once the image is loaded for good, find_token takes the address from an
// index that one such walk fills, on the first look-up, for every token
// number; before that, and after a call with false, each look-up walks
// afresh. Every call forgets the index, for a caller that loads another image.
// (remember_lookups turns this on and off with the finders' indexes.)
void remember_tokens(bool on);

// Puts the characters of the token at addr, bit 7 cleared, up to the one with
// bit 7 set (or until the walk comes back on itself). False if the sink ended
// the text.
bool put_token_chars(uint16_t addr, char_sink &out);

// Decodes the packed text of `length` bytes at addr into the sink, until its
// end, its terminating punctuation or the sink's refusal.
void decode_text(uint16_t addr, uint8_t length, letter_case rule, char_sink &out);

// The same as strings, for the companions.
std::string token_string(uint16_t addr);
std::string text_string(uint16_t addr, uint8_t length, letter_case rule);

// A game's text can hold any byte from 0x00 to 0x1F, and 0x7F: control
// characters, which written to a terminal would drive it (an escape sequence
// clears the screen or moves the cursor over what was written, a carriage
// return or a NUL hides text). A program that writes game text to a
// terminal writes each of them in caret notation instead, as `cat -v` does:
// '^' and the character 0x40 away, so ^@ for 0x00, ^M for a carriage return,
// ^J for a newline, ^[ for ESC, and ^? for 0x7F.
inline bool is_control(uint8_t c) { return c < 0x20 || c == 0x7F; }
// Puts c as a terminal may be given it: its caret notation for a control
// character, otherwise c itself. Returns how many characters it put (2 or 1).
inline int caret_notation(uint8_t c, char shown[2]) {
  if (!is_control(c)) {
    shown[0] = static_cast<char>(c);
    return 1;
  }
  shown[0] = '^';
  shown[1] = static_cast<char>(c ^ 0x40);
  return 2;
}
// A whole text so, for a program that collects texts as strings.
std::string caret_notation(const std::string &text);

// The word tables: entries of a word number byte and a 16-bit reference whose
// bits 10-0 are a token number, ended by word number 0.
uint16_t verb_table();
uint16_t noun_table();
uint16_t adverb_table();

struct word_entry {
  uint16_t addr;
  uint8_t number;
  uint16_t token;  // its token's number in the dictionary
};

// Every entry of a word table in order, until number 0 or a revisit.
class word_walk {
 public:
  explicit word_walk(uint16_t table) : at_(table) {}
  bool next(word_entry &e);

 private:
  stride_walk seen_;
  uint16_t at_;
};

// The first entry numbered `number` in a word table, by a fresh walk; false
// when there is none.
bool first_word(uint16_t table, uint8_t number, word_entry &e);
