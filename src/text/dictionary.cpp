// The dictionary of word tokens and the three word tables.
#include "image/image.h"
#include "text/text.h"

uint16_t find_token(int n) {
  uint16_t a = table_at(pfa->tokens_ptr);
  for (int i = 0; i < n; i++) a = static_cast<uint16_t>(a + 1 + peek1(a));
  return static_cast<uint16_t>(a + 1);
}

bool put_token_chars(uint16_t addr, char_sink &out) {
  walk chars;
  for (uint16_t a = addr; chars.first_visit(a); a++) {
    uint8_t b = peek1(a);
    if (!out.put(b & 0x7F)) return false;
    if (b & 0x80) break;
  }
  return true;
}

uint16_t verb_table() { return pfa->verbs_addr; }
uint16_t noun_table() { return table_at(pfa->nouns_ptr); }
uint16_t adverb_table() { return table_at(pfa->adverbs_ptr); }

bool word_walk::next(word_entry &e) {
  if (!seen_.first_visit(at_)) return false;
  uint8_t k = peek1(at_);
  if (k == 0) return false;
  // Bits 10-0 of an entry's reference are its token number.
  e = {at_, k, static_cast<uint16_t>(peek2(static_cast<uint16_t>(at_ + 1)) & 0x7FF)};
  at_ = static_cast<uint16_t>(at_ + 3);
  return true;
}

bool first_word(uint16_t table, uint8_t number, word_entry &e) {
  walk entries;
  for (uint16_t a = table; entries.first_visit(a); a = static_cast<uint16_t>(a + 3)) {
    uint8_t k = peek1(a);
    if (k == 0) return false;
    if (k == number) {
      e = {a, k, static_cast<uint16_t>(peek2(static_cast<uint16_t>(a + 1)) & 0x7FF)};
      return true;
    }
  }
  return false;
}
