// The decoder of packed text and of a token's characters, for a sink whose
// type the caller names. decode_text and put_token_chars (text.h) are these
// for any char_sink; a program whose sink is a final class calls these
// directly, so that its put is compiled into the decoding loop: the listing's
// writers take a character in a few instructions, fewer than a call through
// the sink's table costs.
#pragma once

#include <cstdint>

#include "image/image.h"
#include "text/text.h"

namespace packed_text {

enum mode : uint8_t { capitalised = 0, lowered = 1, as_stored = 2, punctuation_run = 3 };

// Bit 6 set brings bit 5 with it: capitals become small letters, and codes
// below 0x40 (digits, punctuation) stay as they are.
inline uint8_t lower(uint8_t b) { return (b & 0x40) ? (b | 0x20) : b; }

inline uint8_t punctuation(unsigned index) {
  return peek1(static_cast<uint16_t>(pfa->magic_addr + index));
}

// Puts the token at a with the listing's letter case: mode 1 lowers every
// character, mode 0 every one but the first, mode 2 none. False once the sink
// ends the text.
template <class Sink>
bool put_listing_token(uint16_t a, mode m, Sink &out) {
  unsigned lower_from = m == lowered ? 0 : m == capitalised ? 1 : stride_walk_bound;
  for (unsigned i = 0; i < stride_walk_bound; i++, a++) {
    uint8_t b = peek1(a);
    if (!out.put((i >= lower_from ? lower(b) : b) & 0x7F)) return false;
    if (b & 0x80) break;
  }
  return true;
}

// The same with GAC's own: only characters from 0x41 up are lowered, and
// mode 0 keeps the first of those.
template <class Sink>
bool put_gac_token(uint16_t a, mode m, Sink &out) {
  bool first = true;
  for (unsigned i = 0; i < stride_walk_bound; i++, a++) {
    uint8_t b = peek1(a);
    uint8_t c = b & 0x7F;
    if (c >= 0x41) {
      if (m == lowered || (m == capitalised && !first)) c |= 0x20;
      first = false;
    }
    if (!out.put(c)) return false;
    if (b & 0x80) break;
  }
  return true;
}

}  // namespace packed_text

template <class Sink>
bool put_token_chars_into(uint16_t addr, Sink &out) {
  uint16_t a = addr;
  for (unsigned i = 0; i < stride_walk_bound; i++, a++) {
    uint8_t b = peek1(a);
    if (!out.put(b & 0x7F)) return false;
    if (b & 0x80) break;
  }
  return true;
}

// How a text's words are read. In the game's database as the listing and the
// printout show it, a punctuation run of count 0 writes nothing and the text
// ends at a punctuation character 0. GAC's engine, playing the game, writes
// 256 characters for a run of count 0 and ends the text at a word whose
// punctuation index is 0.
enum class text_reading : uint8_t { database, play };

// Decodes the packed text of `length` bytes at addr (each word two of them).
template <text_reading reading = text_reading::database, class Sink>
void decode_text_into(uint16_t addr, unsigned length, letter_case rule, Sink &out) {
  using namespace packed_text;
  for (unsigned offset = 0; offset < length; offset += 2) {
    uint16_t w = peek2(static_cast<uint16_t>(addr + offset));
    mode m = static_cast<mode>(w >> 14);
    unsigned index = (w >> 11) & 7;
    uint8_t p = punctuation(index);
    bool ends = reading == text_reading::play ? index == 0 : p == 0;
    if (m == punctuation_run) {
      if (ends) return;
      unsigned count = w & 0xFFu;
      if (reading == text_reading::play && count == 0) count = 256;
      for (unsigned i = 0; i < count; i++)
        if (!out.put(p)) return;
      continue;
    }
    uint16_t a = find_token(w & 0x7FF);
    if (!(rule == letter_case::listing ? put_listing_token(a, m, out) : put_gac_token(a, m, out)))
      return;
    if (ends) return;
    if (!out.put(p)) return;
  }
}
