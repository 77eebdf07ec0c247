// How the listing writes the game's texts: a full text wraps at column 79
// under the six-space indent, and a look-up's text stops at its limit with
// "...". Words are written as stored.
#include "varnox/listing.h"
#include "varnox/varnox.h"

namespace {

constexpr uint8_t width = 79;  // a full text's lines: indent and 73 characters
const char *const indent = "      ";

// One text's writer: the column it has reached and the characters it may
// still write. Each character is written as it is decoded.
struct wrapping_writer final : char_sink {
  uint8_t column = 6;
  uint16_t remaining;
  explicit wrapping_writer(uint16_t limit) : remaining(limit) {}

  // False once the limit is used up (after writing "..."): the text ends there.
  bool put(uint8_t c) override {
    putc(c, outfile);
    if (++column == width) {
      putc('\n', outfile);
      fputs(indent, outfile);
      column = 6;
    }
    if (--remaining == 0) {
      fputs("...", outfile);
      return false;
    }
    return true;
  }
};

struct plain_writer final : char_sink {
  bool put(uint8_t c) override {
    putc(c, outfile);
    return true;
  }
};

}  // namespace

void show_message_len(uint16_t addr, uint8_t length, uint16_t limit) {
  wrapping_writer w(limit);
  decode_text(addr, length, letter_case::listing, w);
}

void show_message(uint16_t addr, uint8_t length) { show_message_len(addr, length, 65535); }

void write_token(uint16_t addr) {
  plain_writer w;
  put_token_chars(addr, w);
}
