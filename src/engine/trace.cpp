// --trace: each condition that ran (its IF held, or it has none) in GAC's
// source form, with where it stands and what it changed, and what ended the
// turn. The trace goes to its own stream; the game's screen is not touched.
#include "engine/engine.h"

void play::trace_line(const std::string &s) {
  fputs(s.c_str(), trace_);
  fputc('\n', trace_);
}

void play::begin_condition(table t, uint16_t room, uint16_t addr) {
  cond_number_++;
  std::string n = std::to_string(cond_number_);
  where_ = t == table::high  ? "high priority " + n
           : t == table::low ? "low priority " + n
                             : "local " + std::to_string(room) + ", condition " + n;
  instruction_walk code(addr, true);
  cond_text_ = reader_.next(code, cond_) ? source_.text(cond_, false) : std::string();
  while (!cond_text_.empty() && cond_text_.back() == ' ') cond_text_.pop_back();
  had_if_ = shown_ = suppressed_ = false;
}

void play::show_condition() {
  if (shown_ || suppressed_) return;
  shown_ = true;
  trace_line(where_ + ": " + cond_text_);
}

void play::close_condition() {
  if (!had_if_) show_condition();
}

void play::changed(const std::string &what) {
  if (cond_number_ == 0) return trace_line(what);
  show_condition();
  if (!suppressed_) trace_line("    " + what);
}
