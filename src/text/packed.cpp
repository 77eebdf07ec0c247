// GAC's packed text: 16-bit text words that name a token with its letter case
// and following punctuation, or ask for a run of one punctuation character.
#include "image/image.h"
#include "text/text.h"

namespace {

enum mode : uint8_t { capitalised = 0, lowered = 1, as_stored = 2, punctuation_run = 3 };

// Bit 6 set brings bit 5 with it: capitals become small letters, and codes
// below 0x40 (digits, punctuation) stay as they are.
uint8_t lower(uint8_t b) { return (b & 0x40) ? (b | 0x20) : b; }

uint8_t punctuation(unsigned index) {
  return peek1(static_cast<uint16_t>(pfa->magic_addr + index));
}

// Puts token n in the word's letter case. False once the sink ends the text.
bool put_token(uint16_t n, mode m, letter_case rule, char_sink &out) {
  walk chars;
  uint16_t a = find_token(n);
  bool first = true;  // the listing: the token's first character; GAC: its first letter
  for (; chars.first_visit(a); a++) {
    uint8_t b = peek1(a);
    uint8_t c = b & 0x7F;
    if (rule == letter_case::listing) {
      if (m == lowered || (m == capitalised && !first)) c = lower(b) & 0x7F;
      first = false;
    } else if (c >= 0x41) {
      if (m == lowered || (m == capitalised && !first)) c |= 0x20;
      first = false;
    }
    if (!out.put(c)) return false;
    if (b & 0x80) break;
  }
  return true;
}

// Collects characters into a string.
struct string_sink final : char_sink {
  std::string text;
  bool put(uint8_t c) override {
    text += static_cast<char>(c);
    return true;
  }
};

}  // namespace

void decode_text(uint16_t addr, uint8_t length, letter_case rule, char_sink &out) {
  for (unsigned offset = 0; offset < length; offset += 2) {
    uint16_t w = peek2(static_cast<uint16_t>(addr + offset));
    mode m = static_cast<mode>(w >> 14);
    uint8_t p = punctuation((w >> 11) & 7);
    if (m == punctuation_run) {
      if (p == 0) return;
      for (unsigned i = 0; i < (w & 0xFFu); i++)
        if (!out.put(p)) return;
      continue;
    }
    if (!put_token(w & 0x7FF, m, rule, out)) return;
    if (p == 0) return;
    if (!out.put(p)) return;
  }
}

std::string token_string(uint16_t addr) {
  string_sink s;
  put_token_chars(addr, s);
  return s.text;
}

std::string text_string(uint16_t addr, uint8_t length, letter_case rule) {
  string_sink s;
  decode_text(addr, length, rule, s);
  return s.text;
}
