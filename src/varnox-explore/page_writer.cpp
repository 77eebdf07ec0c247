// The page's writer: escaping, texts, words and links.
#include <cmath>
#include <cstdio>

#include "varnox-explore/game_index.h"
#include "varnox-explore/page.h"

namespace {

// A text decoded into the page, cut at its limit with "...".
struct text_sink final : char_sink {
  page_writer &w;
  unsigned left;
  text_sink(page_writer &to, unsigned limit) : w(to), left(limit) {}
  // The limit is tested before the character is written, so a text of exactly the limit gets no
  // dots: with a limit of 40, the 41st character brings "..." and the false that asks the decoder
  // to stop.
  bool put(uint8_t c) override {
    if (left == 0) {
      w.markup("...");
      return false;
    }
    --left;
    w.game_char(c);
    return true;
  }
};

}  // namespace

// A large piece that goes straight to the stream in write() must come after this call, or it would
// overtake the bytes still gathered. Without a stream used_ stays 0 and there is nothing to hand
// on.
void page_output::flush() {
  if (file_ && used_ != 0) fwrite(buffer_, 1, used_, file_);
  used_ = 0;
}

void page_writer::number(unsigned n) {
  char digits[10];
  char *at = digits + sizeof digits;
  // The digits are filled in from the end of the array, and the test comes last so that 0 still
  // gives one digit. Ten places hold the largest 32-bit value, 4294967295.
  do {
    *--at = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  markup({at, static_cast<size_t>(digits + sizeof digits - at)});
}

void page_writer::tenths(double v) {
  // Rounding comes before the split so that a carry reaches the whole part: 2.96 becomes 30 and
  // prints as 3.0. The sign is written apart because -3 / 10 is 0 and would lose it: -0.3 becomes
  // -3, then "-", "0", ".", "3".
  long t = std::lround(v * 10);
  if (t < 0) {
    put('-');
    t = -t;
  }
  number(static_cast<unsigned>(t / 10));
  put('.');
  put(static_cast<char>('0' + t % 10));
}

// Every character that HTML gives a meaning, in text or in a quoted
// attribute, as a character reference; a control character in caret
// notation, its two characters escaped in turn ("^[" for ESC); a byte past
// 0x7F, which is no character of UTF-8, as \xHH.
void page_writer::special_char(uint8_t c) {
  switch (c) {
    case '&': markup("&amp;"); return;
    case '<': markup("&lt;"); return;
    case '>': markup("&gt;"); return;
    case '"': markup("&quot;"); return;
    case '\'': markup("&#39;"); return;
    default: break;
  }
  if (c >= 0x80) {
    char hex[5];
    snprintf(hex, sizeof hex, "\\x%02X", c);
    markup({hex, 4});
  } else if (is_control(c)) {
    char shown[2];
    caret_notation(c, shown);
    put(shown[0]);
    game_char(static_cast<uint8_t>(shown[1]));
  } else {
    put(static_cast<char>(c));
  }
}

void page_writer::escaped(std::string_view s) {
  for (char c : s) game_char(static_cast<uint8_t>(c));
}

void page_writer::text(text_at t, unsigned limit) {
  // The limit counts the game's characters, not the bytes written: an ampersand takes one from it
  // but five from the section's bound.
  text_sink out(*this, limit);
  decode_text(t.addr, t.length, letter_case::gac, out);
}

void page_writer::word(const word_entry &e) {
  text_sink out(*this, word_limit);
  put_token_chars(find_token(e.token), out);
}

void page_writer::room_link(uint16_t n) { named_link(names::room, n); }
void page_writer::object_link(uint16_t n) { named_link(names::object, n); }

void page_writer::named_link(names kind, uint16_t n) {
  // This test also guards gist(), which looks the number up in the index's tables without checking
  // that it is there.
  if (!index.has_entry(kind, n)) {
    number(n);
    return;
  }
  markup("<a href=\"#");
  markup(kind_name(kind));
  put('-');
  number(n);
  markup("\" title=\"");
  gist(kind, n);
  markup("\">");
  number(n);
  markup("</a>");
}

void page_writer::gist(names kind, uint16_t n) {
  // The kind sits above the 16 bits of the number, so object 5 and message 5 have different keys.
  // A new key starts with an empty string, which is filled in below.
  auto [at, made] = index.gists.try_emplace(static_cast<uint32_t>(kind) << 16 | n);
  if (made) {
    page_output text;
    // This writer has its own output and its own bound, so making the text costs the section
    // nothing; the copy at the end is what counts, once for each link.
    page_writer w(text, index);
    const game_index &x = index;
    switch (kind) {
      case names::room:
        w.text(x.room_text(n), tooltip_limit);
        break;
      case names::object:
        w.text(object_text(x.objects[static_cast<size_t>(x.object_at[n])]), tooltip_limit);
        break;
      case names::message:
        w.text(message_text(x.messages[static_cast<size_t>(x.message_at[n])]), tooltip_limit);
        break;
      case names::verb:
      case names::noun:
      case names::adverb: {
        const word_index &words = x.words(kind);
        w.word(words.groups[static_cast<size_t>(words.at[n])].words.front());
        break;
      }
      case names::marker:
      case names::counter:
        w.markup(kind_name(kind));
        w.put(' ');
        w.number(n);
        if (const char *meaning = engine_meaning(kind, n)) {
          w.markup(": ");
          w.markup(meaning);
        }
        break;
      case names::nothing:
        break;
    }
    at->second = text.text();
  }
  // The stored text was escaped when it was made, so it goes out as markup; escaping it again
  // would turn "&amp;" into "&amp;amp;".
  markup(at->second);
}
