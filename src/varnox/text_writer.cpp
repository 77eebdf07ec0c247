// How the listing writes the game's texts: a full text wraps at column 79
// under the six-space indent, and a look-up's text stops at its limit with
// "...". Words are written as stored. On a terminal, the control characters
// the game's texts and words hold are written in caret notation (text.h).
#include "text/decoder.h"
#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

namespace {

constexpr uint8_t width = 79;  // a full text's lines: indent and 73 characters
const char *const indent = "      ";

// What one look-up's text wrote, to be written again the next time the same
// text is looked up with the same limit: once the image is loaded for good,
// that text never changes, and a damaged game can name one room from
// millions of exits. A limit of at most 60 starts at column 6 and stays short
// of the wrapping column, so such a text is at most its limit and "...".
constexpr uint16_t noted_limit = 60;
struct noted_text {
  unsigned image;  // remembered_image() when noted; 0: nothing noted
  uint16_t addr;
  uint8_t length;
  uint8_t limit;
  uint8_t size;
  char chars[64];  // the limit's characters and "..."
};
static_assert(noted_limit + 3 <= sizeof noted_text{}.chars);
// Found by a hash of the text's place, length and limit, in the first slot
// from there that holds it or nothing of this image: a text that has no slot
// among the few looked at takes the first one's place and is decoded again
// when the other comes back, never written wrong. The game names each text
// from exits and code all over, in no order, so texts that share a slot
// would keep displacing each other.
noted_text noted[512];
constexpr unsigned noted_slots = sizeof noted / sizeof noted[0];
constexpr unsigned slots_looked_at = 8;

noted_text &slot_of(unsigned image, uint16_t addr, uint8_t length, uint16_t limit) {
  unsigned h = (addr * 31u + length) * 31u + limit;
  unsigned first = (h ^ h >> 9) % noted_slots;
  for (unsigned i = 0; i < slots_looked_at; i++) {
    noted_text &n = noted[(first + i) % noted_slots];
    if (n.image != image || (n.addr == addr && n.length == length && n.limit == limit)) return n;
  }
  return noted[first];
}

// Writes a character, noting it too when a text is being noted.
void write(char c, noted_text *note) {
  put_char(c);
  if (note != nullptr) note->chars[note->size++] = c;
}
void write(const char *s, noted_text *note) {
  for (; *s != '\0'; s++) write(*s, note);
}

// The line break of a full text, and the end of a look-up's text at its limit:
// kept out of the writer's put, so that the decoder takes put into its loop.
__attribute__((noinline)) void break_line(noted_text *note) {
  write('\n', note);
  write(indent, note);
}
__attribute__((noinline)) void cut(noted_text *note) { write("...", note); }

// One text's writer: the column it has reached and the characters it may
// still write. Each character is written as it is decoded, and noted too by
// the writer of a text being noted.
template <bool noting>
struct wrapping_writer final : char_sink {
  uint8_t column = 6;
  uint16_t remaining;
  noted_text *note;
  wrapping_writer(uint16_t limit, noted_text *n) : remaining(limit), note(n) {}

  // False once the limit is used up (after writing "..."): the text ends there.
  bool put(uint8_t c) override {
    put_char(static_cast<char>(c));
    if (noting) note->chars[note->size++] = static_cast<char>(c);
    if (++column == width) {
      break_line(note);
      column = 6;
    }
    if (--remaining == 0) {
      cut(note);
      return false;
    }
    return true;
  }
};

// The same for a text going to a terminal, with nothing noted: a control
// character from the game is written in caret notation and takes the two
// columns it shows in, and a line is broken before such a pair rather than
// let it reach past the wrapping column. The limit still counts the game's
// characters, one each.
struct terminal_writer final : char_sink {
  uint8_t column = 6;
  uint16_t remaining;
  explicit terminal_writer(uint16_t limit) : remaining(limit) {}

  bool put(uint8_t c) override {
    char shown[2];
    int n = caret_notation(c, shown);
    if (column + n > width) {
      break_line(nullptr);
      column = 6;
    }
    for (int i = 0; i < n; i++) put_char(shown[i]);
    column = static_cast<uint8_t>(column + n);
    if (column == width) {
      break_line(nullptr);
      column = 6;
    }
    if (--remaining == 0) {
      cut(nullptr);
      return false;
    }
    return true;
  }
};

// A word, as stored; on a terminal with its control characters in caret
// notation.
struct plain_writer final : char_sink {
  bool terminal = on_terminal;
  bool put(uint8_t c) override {
    if (!terminal) {
      put_char(static_cast<char>(c));
      return true;
    }
    char shown[2];
    int n = caret_notation(c, shown);
    for (int i = 0; i < n; i++) put_char(shown[i]);
    return true;
  }
};

}  // namespace

void show_message_len(uint16_t addr, uint8_t length, uint16_t limit) {
  if (on_terminal) {
    terminal_writer w(limit);
    decode_text_into(addr, length, letter_case::listing, w);
    return;
  }
  unsigned image = remembered_image();
  if (image == 0 || limit > noted_limit) {
    wrapping_writer<false> w(limit, nullptr);
    decode_text_into(addr, length, letter_case::listing, w);
    return;
  }
  noted_text &n = slot_of(image, addr, length, limit);
  if (n.image == image && n.addr == addr && n.length == length && n.limit == limit) {
    put_first(n.chars, sizeof n.chars, n.size);
    return;
  }
  // Marked as noted only once the whole text is written.
  n.image = 0;
  n.size = 0;
  wrapping_writer<true> w(limit, &n);
  decode_text_into(addr, length, letter_case::listing, w);
  n.addr = addr;
  n.length = length;
  n.limit = static_cast<uint8_t>(limit);
  n.image = image;
}

void show_message(uint16_t addr, uint8_t length) { show_message_len(addr, length, 65535); }

void write_token(uint16_t addr) {
  plain_writer w;
  put_token_chars_into(addr, w);
}
