// GAC's packed text: 16-bit text words that name a token with its letter case
// and following punctuation, or ask for a run of one punctuation character.
#include <cstdio>

#include "image/image.h"
#include "text/text.h"
#include "varnox/varnox.h"

namespace {

constexpr uint8_t width = 79;  // a full text's lines: indent and 73 characters
const char *const indent = "      ";

enum mode : uint8_t { capitalised = 0, lowered = 1, as_stored = 2, punctuation_run = 3 };

// One call's decoder: the column it has reached and the characters it may
// still write.
struct decoder {
  uint8_t column;
  uint16_t remaining;
};

// Writes one character, wrapping the line at `width`. False once the limit is
// used up (after writing "..."): the text ends there.
bool put(decoder &d, uint8_t c) {
  putc(c, outfile);
  if (++d.column == width) {
    putc('\n', outfile);
    fputs(indent, outfile);
    d.column = 6;
  }
  if (--d.remaining == 0) {
    fputs("...", outfile);
    return false;
  }
  return true;
}

// Bit 6 set brings bit 5 with it: capitals become small letters, and codes
// below 0x40 (digits, punctuation) stay as they are.
uint8_t lower(uint8_t b) { return (b & 0x40) ? (b | 0x20) : b; }

uint8_t punctuation(unsigned index) {
  return peek1(static_cast<uint16_t>(pfa->magic_addr + index));
}

// Writes token n in the word's letter case. False once the limit is used up.
bool put_token(decoder &d, uint16_t n, mode m) {
  walk chars;
  uint16_t a = find_token(n);
  for (bool first = true; chars.first_visit(a); a++, first = false) {
    uint8_t b = peek1(a);
    uint8_t c = b;
    if (m == lowered || (m == capitalised && !first)) c = lower(b);
    if (!put(d, c & 0x7F)) return false;
    if (b & 0x80) break;
  }
  return true;
}

}  // namespace

void show_message_len(uint16_t addr, uint8_t length, uint16_t limit) {
  decoder d{6, limit};
  for (unsigned offset = 0; offset < length; offset += 2) {
    uint16_t w = peek2(static_cast<uint16_t>(addr + offset));
    mode m = static_cast<mode>(w >> 14);
    uint8_t p = punctuation((w >> 11) & 7);
    if (m == punctuation_run) {
      if (p == 0) return;
      for (unsigned i = 0; i < (w & 0xFFu); i++)
        if (!put(d, p)) return;
      continue;
    }
    if (!put_token(d, w & 0x7FF, m)) return;
    if (p == 0) return;
    if (!put(d, p)) return;
  }
}

void show_message(uint16_t addr, uint8_t length) { show_message_len(addr, length, 65535); }
