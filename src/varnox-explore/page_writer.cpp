// The page's writer: escaping, texts, words and links.
#include <cstdio>

#include "varnox-explore/game_index.h"
#include "varnox-explore/page.h"

namespace {

// A text decoded into the page, cut at its limit with "...".
struct text_sink final : char_sink {
  page_writer &w;
  unsigned left;
  text_sink(page_writer &to, unsigned limit) : w(to), left(limit) {}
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

void page_writer::number(unsigned n) {
  char digits[12];
  markup({digits, static_cast<size_t>(snprintf(digits, sizeof digits, "%u", n))});
}

// Every character that HTML gives a meaning, in text or in a quoted
// attribute, as a character reference; a control character in caret
// notation, its two characters escaped in turn ("^[" for ESC); a byte past
// 0x7F, which is no character of UTF-8, as \xHH.
void page_writer::game_char(uint8_t c) {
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
  text_sink out(*this, limit);
  decode_text(t.addr, t.length, letter_case::gac, out);
}

void page_writer::word(const word_entry &e) {
  text_sink out(*this, word_limit);
  put_token_chars(find_token(e.token), out);
}

void page_writer::room_link(uint16_t n) { named_link(names::room, n); }
void page_writer::object_link(uint16_t n) { named_link(names::object, n); }
void page_writer::message_link(uint16_t n) { named_link(names::message, n); }
void page_writer::word_link(names kind, uint16_t n) { named_link(kind, n); }

void page_writer::named_link(names kind, uint16_t n) {
  const game_index &x = index;
  text_at shown{};
  const word_entry *word_shown = nullptr;
  const char *meaning = nullptr;
  bool found = false;
  switch (kind) {
    case names::room:
      if ((found = x.has_room(n))) shown = x.room_text(n);
      break;
    case names::object:
      if ((found = x.has_object(n)))
        shown = object_text(x.objects[static_cast<size_t>(x.object_at[n])]);
      break;
    case names::message:
      if ((found = x.has_message(n)))
        shown = message_text(x.messages[static_cast<size_t>(x.message_at[n])]);
      break;
    case names::verb:
    case names::noun:
    case names::adverb: {
      const word_index &words = x.words(kind);
      if ((found = n < 256 && words.at[n] >= 0))
        word_shown = &words.groups[static_cast<size_t>(words.at[n])].words.front();
      break;
    }
    case names::marker:
    case names::counter:
      if ((found = n < 256 && (kind == names::marker ? x.marker_entry : x.counter_entry)[n]))
        meaning = engine_meaning(kind, n);
      break;
    case names::nothing:
      break;
  }
  if (!found) {
    number(n);
    return;
  }
  markup("<a href=\"#");
  markup(kind_name(kind));
  put('-');
  number(n);
  markup("\" title=\"");
  if (word_shown) {
    word(*word_shown);
  } else if (kind == names::marker || kind == names::counter) {
    markup(kind_name(kind));
    put(' ');
    number(n);
    if (meaning) {
      markup(": ");
      markup(meaning);
    }
  } else {
    text(shown, tooltip_limit);
  }
  markup("\">");
  number(n);
  markup("</a>");
}
