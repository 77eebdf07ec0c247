// The text window: the machine's own output, which moves to a new line after
// the last column, and the engine's word wrap for decoded texts.
#include <cstring>

#include "engine/engine.h"

bool punctuation_char(char c) { return c == 0 || strchr(" .,-!?:", c) != nullptr; }

void screen::put(char c) {
  console_.write(&c, 1);
  line_ += c;
  if (++column_ >= width_) {
    console_.write("\n", 1);
    column_ = 0;
    line_.clear();
  }
}

void screen::write(const std::string &s) {
  for (char c : s) put(c);
}

void screen::newline() {
  console_.write("\n", 1);
  column_ = 0;
  line_.clear();
}

void screen::clear() {
  console_.clear_screen();
  column_ = 0;
  line_.clear();
}

void screen::at_line_start() {
  column_ = 0;
  line_.clear();
}

void screen::echo(const std::string &typed) {
  console_.write(typed.data(), typed.size());
  console_.write("\n", 1);
  at_line_start();
}

void screen::wrapped(const std::string &text) {
  size_t word_end = 0;  // the index of the next punctuation character, or the end
  for (size_t i = 0; i < text.size(); i++) {
    if (i == 0 || word_end < i) {
      word_end = i;
      while (word_end < text.size() && !punctuation_char(text[word_end])) word_end++;
    }
    if (column_ + (word_end - i + 1) >= width_) newline();
    put(text[i]);
  }
}
