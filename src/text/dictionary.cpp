// The dictionary of word tokens and the three word tables.
#include "image/image.h"
#include "text/text.h"

namespace {

// Token numbers are 11 bits wide wherever the game stores one.
constexpr int token_count = 2048;

// Where each token number's characters start, as a walk from entry 0 finds
// them: filled by one walk on the first look-up once the image is loaded for
// good.
bool remembering = false;
bool indexed = false;
uint16_t token_at[token_count];

void index_tokens() {
  indexed = true;
  uint16_t a = table_at(pfa->tokens_ptr);
  for (int n = 0; n < token_count; n++) {
    token_at[n] = static_cast<uint16_t>(a + 1);
    a = static_cast<uint16_t>(a + 1 + peek1(a));
  }
}

}  // namespace

uint16_t walk_to_token(int n) {
  uint16_t a = table_at(pfa->tokens_ptr);
  for (int i = 0; i < n; i++) a = static_cast<uint16_t>(a + 1 + peek1(a));
  return static_cast<uint16_t>(a + 1);
}

uint16_t find_token(int n) {
  if (!remembering || n >= token_count) return walk_to_token(n);
  if (!indexed) index_tokens();
  return token_at[n < 0 ? 0 : n];
}

void remember_tokens(bool on) {
  remembering = on;
  indexed = false;
}

uint16_t verb_table() { return pfa->verbs_addr; }
uint16_t noun_table() { return table_at(pfa->nouns_ptr); }
uint16_t adverb_table() { return table_at(pfa->adverbs_ptr); }

bool word_walk::next(word_entry &e) {
  if (!seen_.first_visit()) return false;
  uint8_t k = peek1(at_);
  if (k == 0) return false;
  // Bits 10-0 of an entry's reference are its token number.
  e = {at_, k, static_cast<uint16_t>(peek2(static_cast<uint16_t>(at_ + 1)) & 0x7FF)};
  at_ = static_cast<uint16_t>(at_ + 3);
  return true;
}

bool first_word(uint16_t table, uint8_t number, word_entry &e) {
  stride_walk entries;
  for (uint16_t a = table; entries.first_visit(); a = static_cast<uint16_t>(a + 3)) {
    uint8_t k = peek1(a);
    if (k == 0) return false;
    if (k == number) {
      e = {a, k, static_cast<uint16_t>(peek2(static_cast<uint16_t>(a + 1)) & 0x7FF)};
      return true;
    }
  }
  return false;
}
