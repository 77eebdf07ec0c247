// GAC's packed text: 16-bit text words that name a token with its letter case
// and following punctuation, or ask for a run of one punctuation character.
// The decoder itself is in decoder.h.
#include "text/decoder.h"

void decode_text(uint16_t addr, uint8_t length, letter_case rule, char_sink &out) {
  decode_text_into(addr, length, rule, out);
}

bool put_token_chars(uint16_t addr, char_sink &out) { return put_token_chars_into(addr, out); }
