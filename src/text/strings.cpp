// Whole tokens and texts as strings, for the companions: the decoder's
// characters collected into one, and a text's control characters in caret
// notation. (A file of its own, so that the decoder's
// calls to its sink are not compiled with a guess that the sink is this one.)
#include "text/text.h"

namespace {

// Collects characters into a string.
struct string_sink final : char_sink {
  std::string text;
  bool put(uint8_t c) override {
    text += static_cast<char>(c);
    return true;
  }
};

}  // namespace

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

std::string caret_notation(const std::string &text) {
  std::string shown;
  for (char c : text) {
    char form[2];
    shown.append(form, static_cast<size_t>(caret_notation(static_cast<uint8_t>(c), form)));
  }
  return shown;
}
