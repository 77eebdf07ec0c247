// The parser: a line read at the prompt, split into commands at . , ? : and
// the words AND and THEN (dictionary tokens 0 and 1), the next command
// starting at the next word that is neither, each word matched by prefix
// against the verb, adverb and noun tables in table order.
#include "engine/engine.h"
#include "text/decoder.h"

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool separator(char c) { return c != 0 && punctuation_char(c); }
bool ends_command(char c) { return c == '.' || c == ',' || c == '?' || c == ':'; }

struct word_sink {
  std::string &word;
  bool put(uint8_t c) {
    if (word.size() >= 256) return false;
    word += static_cast<char>(c);
    return true;
  }
};

// Compares a table's word with the typed one as its characters come, and
// ends it as soon as the answer is known: a table of thousands of long
// words costs a look-up a few characters a word.
struct prefix_sink {
  const std::string &typed;
  bool in_capitals;
  size_t at = 0;
  bool matched = false;
  bool put(uint8_t c) {
    char ch = static_cast<char>(c);
    if (in_capitals) ch = upper(ch);
    if (c == 0 || separator(ch) || ch != typed[at]) return false;
    matched = ++at == typed.size();
    return !matched;
  }
};

}  // namespace

// Reads the next line at the prompt when the last one is used up: a new
// line and message 240 first; an empty line is asked for again.
bool play::read_command_line() {
  do {
    screen_.newline();
    system_text(system_message::prompt);
    if (!read_typed(line_, choices::line_length)) throw end_of_input{};
  } while (line_.empty());
  at_ = 0;
  line_used_ = false;
  return true;
}

bool play::parse() {
  state.set_turn(static_cast<uint16_t>(state.turn() + 1));
  state.verb = state.adverb = state.noun1 = state.noun2 = 0;
  if (line_used_) read_command_line();
  else at_ = next_command(at_);
  size_t from = at_;
  bool first = true;
  while (at_ < line_.size()) {
    char c = line_[at_];
    if (ends_command(c)) {
      at_++;
      break;
    }
    if (separator(c)) {
      at_++;
      continue;
    }
    std::string word = word_at(at_);
    if (!first && and_then(word)) break;
    first = false;
    take_word(word);
  }
  if (next_command(at_) >= line_.size()) line_used_ = true;
  if (tracing()) trace_command(line_.substr(from, at_ - from));
  return true;
}

// The word that starts here, in capitals; `at` is left after it.
std::string play::word_at(size_t &at) const {
  std::string word;
  for (; at < line_.size() && !separator(line_[at]); at++) word += upper(line_[at]);
  return word;
}

// Where the command after one that ended here starts: at the next word that
// is not AND or THEN, runs of separators and of those words passed over (the
// line's length when none is left).
size_t play::next_command(size_t at) {
  for (;;) {
    while (at < line_.size() && separator(line_[at])) at++;
    size_t word = at;
    if (at == line_.size() || !and_then(word_at(at))) return word;
  }
}

// A word is a verb until a verb is found, then an adverb until one is
// found, then a noun: the first noun free, then the second. Noun 255 is the
// last noun parsed. Unknown words are left out.
void play::take_word(const std::string &word) {
  uint8_t n;
  if (state.verb == 0 && match(verb_table(), word, n)) {
    state.verb = n;
  } else if (state.adverb == 0 && match(adverb_table(), word, n)) {
    state.adverb = n;
  } else if (match(noun_table(), word, n)) {
    if (n == 255) n = state.last_noun;
    uint8_t &free = state.noun1 == 0 ? state.noun1 : state.noun2;
    if (free != 0) return;  // a third noun
    free = n;
    state.last_noun = n;
  }
}

// The first entry in table order whose word begins with the typed word. The
// entry's word is compared in capitals whatever its reference's case mode
// (choices::words_in_capitals), unless the options say otherwise.
bool play::match(uint16_t table, const std::string &typed, uint8_t &number) {
  if (typed.empty()) return false;
  word_walk words(table);
  for (word_entry e; words.next(e);) {
    uint16_t ref = peek2(static_cast<uint16_t>(e.addr + 1));
    auto m = static_cast<packed_text::mode>(ref >> 14);
    if (m == packed_text::punctuation_run) continue;
    prefix_sink sink{typed, options_.words_in_capitals};
    if (options_.words_in_capitals) put_token_chars_into(find_token(e.token), sink);
    else packed_text::put_gac_token(find_token(e.token), m, sink);
    if (sink.matched) {
      number = e.number;
      return true;
    }
  }
  return false;
}

// AND and THEN: dictionary tokens 0 and 1, matched as whole words.
bool play::and_then(const std::string &typed) {
  for (int token = 0; token < 2; token++) {
    std::string word;
    word_sink sink{word};
    put_token_chars_into(find_token(token), sink);
    if (word == typed) return true;
  }
  return false;
}
