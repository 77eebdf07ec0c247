// --trace: each condition that ran (its IF held, or it has none) in GAC's
// source form, with where it stands and what it changed, and what ended the
// turn. The trace goes to its own stream; the game's screen is not touched.
#include <cstdarg>

#include "engine/engine.h"
#include "text/text.h"

void play::trace_line(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vfprintf(trace_, fmt, ap);
  va_end(ap);
  fputc('\n', trace_);
}

namespace {

// A word's number, and the first word of its table that has it: "17 DRY",
// or "0" for none.
std::string numbered_word(uint16_t table, uint8_t number) {
  std::string s = std::to_string(number);
  word_entry e;
  if (number != 0 && first_word(table, number, e))
    s.append(" ").append(token_string(find_token(e.token)));
  return s;
}

}  // namespace

// The command as read, and the words found in it.
void play::trace_command(const std::string &command) {
  trace_line("command \"%s\": verb %s, adverb %s, nouns %s and %s, turn %u", command.c_str(),
             numbered_word(verb_table(), state.verb).c_str(),
             numbered_word(adverb_table(), state.adverb).c_str(),
             numbered_word(noun_table(), state.noun1).c_str(),
             numbered_word(noun_table(), state.noun2).c_str(), state.turn());
}

void play::begin_condition(table t, uint16_t room, uint16_t addr) {
  cond_number_++;
  char where[48];
  if (t == table::local)
    snprintf(where, sizeof where, "local %u, condition %u", room, cond_number_);
  else
    snprintf(where, sizeof where, "%s priority %u", t == table::high ? "high" : "low",
             cond_number_);
  where_.assign(where);
  instruction_walk code(addr, true);
  if (reader_.next(code, cond_)) cond_text_.assign(source_.text(cond_, false));
  else cond_text_.clear();
  while (!cond_text_.empty() && cond_text_.back() == ' ') cond_text_.pop_back();
  had_if_ = shown_ = suppressed_ = false;
}

void play::show_condition() {
  if (shown_ || suppressed_) return;
  shown_ = true;
  trace_line("%s: %s", where_.c_str(), cond_text_.c_str());
}

void play::close_condition() {
  if (!had_if_) show_condition();
}

void play::changed(const char *fmt, ...) {
  if (cond_number_ != 0) {
    show_condition();
    if (suppressed_) return;
    fputs("    ", trace_);
  }
  va_list ap;
  va_start(ap, fmt);
  vfprintf(trace_, fmt, ap);
  va_end(ap);
  fputc('\n', trace_);
}
