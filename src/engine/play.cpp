// A game in play: the turn loop, the table runs and the engine's own texts.
#include <algorithm>
#include <iterator>

#include "engine/engine.h"
#include "engine/steps.h"
#include "text/decoder.h"

namespace {

const char *const error_names[] = {
    "Stack empty", "Stack full", nullptr, nullptr, "Room not found", "Object not found",
    "Message not found", nullptr, "Illegal value", "RAND of 0",
};

// GAC's text buffer: 256 characters, its index 8 bits, so that a longer text
// wraps over its own start. A damaged text (tokens that never end) is cut
// after 65,536 characters.
struct text_sink {
  char buffer[256];
  unsigned count = 0;
  bool put(uint8_t c) {
    if (count >= 65536) return false;
    buffer[count++ & 0xFF] = static_cast<char>(c);
    return true;
  }
  // What is printed: the buffer up to where the text ended.
  void printed(std::string &text) const {
    text.assign(buffer, count >= 256 ? count % 256 : count);
  }
};

// Sorted by number, each number's first in table order kept.
template <class Record>
void sort_firsts(std::vector<Record> &v, uint16_t Record::*number) {
  auto less = [&](const Record &a, const Record &b) { return a.*number < b.*number; };
  auto same = [&](const Record &a, const Record &b) { return a.*number == b.*number; };
  std::stable_sort(v.begin(), v.end(), less);
  v.erase(std::unique(v.begin(), v.end(), same), v.end());
}

template <class Record>
const Record *numbered(const std::vector<Record> &v, uint16_t Record::*number, uint16_t n) {
  auto at = std::lower_bound(v.begin(), v.end(), n,
                             [&](const Record &a, uint16_t k) { return a.*number < k; });
  return at == v.end() || (*at).*number != n ? nullptr : &*at;
}

}  // namespace

const char *error_name(engine_error e) { return error_names[static_cast<int>(e)]; }

play::play(console &c, const play_options &o)
    : screen_(c, o.width), options_(o), trace_(o.trace) {
  room_walk rooms;
  for (room_record r; rooms.next(r);) rooms_.push_back(r);
  local_walk entries(true);
  for (local_entry e; entries.next(e);) local_blocks_.push_back(e);
  sort_firsts(rooms_, &room_record::number);
  sort_firsts(local_blocks_, &local_entry::room);
}

void play::run() {
  try {
    for (;;) {
      one_game();
      system_text(system_message::another_game);
      key();
    }
  } catch (const end_of_input &) {
  }
}

// One game, from its start to its end by EXIT or an error.
void play::one_game() {
  try {
    new_game();
    for (;;) {
      run_table(table::high, hpcs_table(), 0);
      if (over_) break;
      turn();
      if (over_) break;
    }
  } catch (const error_raised &r) {
    if (screen_.column() != 0) screen_.newline();
    screen_.write("ERROR IN ADVENTURE");
    screen_.newline();
    if (tracing()) {
      if (cond_number_ != 0) show_condition();
      trace_line("error: %s; the game is over", error_name(r.e));
    }
    cond_number_ = 0;
    return;
  }
  if (tracing()) trace_line("game over: %s", stopped_by_.c_str());
}

void play::new_game() {
  screen_.clear();
  game_state fresh;
  // The words of the last command are left as they were.
  fresh.verb = state.verb;
  fresh.adverb = state.adverb;
  fresh.noun1 = state.noun1;
  fresh.noun2 = state.noun2;
  fresh.last_noun = state.last_noun;
  state = fresh;
  for (unsigned n = 1; n < 256; n++) {
    record r;
    if (object_numbered(n, r)) state.location[n] = object_start(r);
  }
  state.markers.set(1);
  state.strength = choices::strength;
  state.rand = options_.seed & 0xFFFFFF;
  state.room = peek2(pfa->startroom_addr);
  over_ = false;
  line_used_ = true;
  if (tracing()) trace_line("new game: room %u", state.room);
  describe(state.room);
}

// One command: the connections first, then the room's local block and the
// low-priority table.
void play::turn() {
  parse();
  uint16_t to;
  if (state.verb != 0 && exit_for(state.room, state.verb, to)) {
    if (tracing())
      trace_line("turn ends: the room's exit for verb %u leads to room %u", state.verb, to);
    go_to(to);
    return;
  }
  if_held_ = false;
  uint16_t code;
  if (local_block(state.room, code)) {
    uint16_t room = state.room;
    run_table(table::local, code, room);
    if (stop_table_) {
      if (!over_ && tracing())
        trace_line("turn ends: %s (the low priority table is skipped)", stopped_by_.c_str());
      return;
    }
  }
  // EXIT here ends the game only once the turn's end is tested: with no IF
  // held, "You can't." or "Pardon?" follows the score line.
  run_table(table::low, lpcs_table(), 0);
  if (!if_held_) {
    bool known = state.verb || state.adverb || state.noun1 || state.noun2;
    system_text(known ? system_message::cannot : system_message::pardon);
    if (tracing())
      trace_line("turn ends: no IF held, so %s",
                 known ? "\"You can't.\" (a word was known)" : "\"Pardon?\" (no word was known)");
  } else if (tracing() && !over_) {
    if (stop_table_) trace_line("turn ends: %s", stopped_by_.c_str());
    else trace_line("turn ends after the low priority table");
  }
}

// A table run: the stack emptied, then each instruction until the table's
// end, a WAIT or the game's end. A false IF skips to the next END byte.
void play::run_table(table t, uint16_t code, uint16_t room) {
  depth_ = 0;
  stop_table_ = false;
  skipping_ = false;
  cond_number_ = 0;
  bool opening = true;  // the next instruction opens a condition
  instruction_walk walk(code, true);
  for (instruction i; walk.next(i);) {
    if (skipping_) {
      if (!i.push && peek1(i.addr) == 0x3F) {
        skipping_ = false;
        opening = true;
      }
      continue;
    }
    if (opening && tracing()) begin_condition(t, room, i.addr);
    opening = false;
    if (i.push) {
      push(i.value);
    } else {
      run_time[i.op](*this);
      if (i.op == end_condition) {
        if (tracing()) close_condition();
        opening = true;
      }
    }
    if (stop_table_) break;
  }
  if (!opening && tracing()) close_condition();
  cond_number_ = 0;
}

uint16_t play::pop() {
  if (depth_ == 0) fail(engine_error::stack_empty);
  return stack_[--depth_];
}

void play::push(uint16_t v) {
  if (depth_ == std::size(stack_)) fail(engine_error::stack_full);
  stack_[depth_++] = v;
}

void play::wait() {
  stop_table_ = true;
  if (tracing() && !over_) {
    stopped_by_.assign("WAIT in ").append(where_);
    if (cond_number_ != 0) changed("WAIT: the table stops");
  }
}

void play::game_over() {
  over_ = true;
  stop_table_ = true;
  if (tracing()) {
    stopped_by_.assign("EXIT in ").append(where_);
    changed("EXIT: the game is over");
  }
}

void play::test(bool held) {
  if (held) {
    if_held_ = true;
  } else {
    skipping_ = true;
  }
  if (!tracing()) return;
  if (!had_if_) {
    had_if_ = true;
    if (held) show_condition();
    else suppressed_ = true;
  } else if (!held) {
    changed("an IF is false: the rest is skipped");
  }
}

void play::fail(engine_error e) { throw error_raised{e}; }

uint8_t play::byte_operand(uint16_t v, engine_error e) {
  if (v >= 256) fail(e);
  return static_cast<uint8_t>(v);
}

record play::object_record(uint8_t n) {
  record r;
  if (!object_numbered(n, r)) fail(engine_error::object_not_found);
  return r;
}

// A packed text, read as the engine reads it, up to its word whose
// punctuation index is 0 or the end of its record's length, whichever comes
// first (choices::text_ends_at_length, unless the options say otherwise).
// The text buffer's index is 8 bits, so a text longer than 255 characters
// wraps over its own start, and the buffer is printed up to where the text
// ended.
void play::decode(text_at at, std::string &text) {
  text_sink sink;
  decode_text_into<text_reading::play>(at.addr, options_.text_ends_at_length ? at.length : 65536,
                                       letter_case::gac, sink);
  sink.printed(text);
}

void play::message(uint16_t n) {
  record r;
  if (n >= 256 || !message_numbered(n, r)) fail(engine_error::message_not_found);
  decode(message_text(r), text_);
  screen_.wrapped(text_);
}

void play::system_text(uint8_t n) {
  record r;
  if (!message_numbered(n, r)) return;
  decode(message_text(r), text_);
  screen_.wrapped(text_);
}

void play::object_text(uint8_t n) {
  decode(::object_text(object_record(n)), text_);
  screen_.wrapped(text_);
}

bool play::room_body(uint16_t room, uint16_t &body, uint16_t &length) {
  const room_record *r = numbered(rooms_, &room_record::number, room);
  if (r == nullptr || room >= carried_room) return false;
  body = r->body();
  length = r->length;
  return true;
}

void play::describe(uint16_t room) {
  uint16_t body, length;
  if (!room_body(room, body, length)) fail(engine_error::room_not_found);
  if (!state.markers.test(1) && !state.markers.test(2)) {
    if (state.pictures) screen_.clear();
    system_text(system_message::dark);
    return;
  }
  state.markers.set(0);
  if (state.pictures) screen_.clear();  // a picture, which draws nothing, or the text window
  decode(room_description(body, length), text_);
  screen_.wrapped(text_);
  if (objects_at(room)) {
    system_text(system_message::also_see);
    list_objects(room);
  }
  screen_.newline();
}

// Whether any object's location word is exactly this place. GAC learns it
// by listing them with the output off, so that an object there that the
// table lacks (TO can place any number) is error 5 before anything of the
// list is written.
bool play::objects_at(uint16_t where) {
  bool any = false;
  for (unsigned n = 1; n < 256; n++) {
    if (state.location[n] != where) continue;
    object_record(static_cast<uint8_t>(n));
    any = true;
  }
  return any;
}

// Objects 1 to 255 at exactly this place, in number order.
void play::list_objects(uint16_t where) {
  if (!objects_at(where)) return system_text(system_message::nothing);
  bool first = true;
  for (unsigned n = 1; n < 256; n++) {
    if (state.location[n] != where) continue;
    if (!first) screen_.put(',');
    first = false;
    object_text(static_cast<uint8_t>(n));
  }
}

void play::fails_with(uint8_t msg) {
  if (tracing()) changed("fails: message %u", msg);
  system_text(msg);
  screen_.newline();
  wait();
}

// The destination of the room's first exit in this direction; false when the
// room has none (or is not in the table).
bool play::exit_for(uint16_t room, uint8_t direction, uint16_t &to) {
  uint16_t body, length;
  if (!room_body(room, body, length)) return false;
  exit_walk exits(body, length);
  for (room_exit e; exits.next(e);) {
    if (e.direction == direction) {
      to = e.room;
      return true;
    }
  }
  return false;
}

uint16_t play::connection(uint8_t direction) {
  uint16_t body, length, to;
  if (!room_body(state.room, body, length)) fail(engine_error::room_not_found);
  return exit_for(state.room, direction, to) ? to : 0;
}

void play::go_to(uint16_t room) {
  state.room = room;
  if (tracing() && cond_number_ != 0) changed("goto %u", room);
  describe(room);
}

void play::quit() {
  system_text(system_message::sure);
  char k = key();
  if (k == 'Y' || k == 'y') return exit_game();
  screen_.newline();
}

void play::exit_game() {
  game_over();
  screen_.newline();
  if (state.markers.test(3)) return;
  system_text(system_message::score);
  screen_.write(std::to_string(state.counters[0]));
  system_text(system_message::score_turns);
  screen_.write(std::to_string(state.turn()));
  system_text(system_message::turns);
  screen_.newline();
}

uint8_t play::next_random() {
  uint32_t top = state.rand >> 16;
  uint32_t bit = ((top >> 3) ^ (top >> 6)) & 1;
  state.rand = ((state.rand << 1) | bit) & 0xFFFFFF;
  return static_cast<uint8_t>(state.rand >> 16);
}

void play::hold(unsigned centiseconds) { screen_.device().hold(centiseconds); }

char play::key() {
  char k;
  std::string shown;
  if (!screen_.device().read_key(k, shown)) throw end_of_input{};
  if (screen_.device().echoes()) screen_.echo(shown);
  return k;
}

// A line as the machine takes it: characters 0x20 to 0x7A only, the rest
// of a line longer than `longest` cut. False at the end of the input.
bool play::read_typed(std::string &line, size_t longest) {
  std::string raw;
  if (!screen_.device().read_line(screen_.current_line(), raw)) return false;
  line.clear();
  for (char c : raw)
    if (c >= 0x20 && c <= 0x7A && line.size() < longest) line += c;
  if (screen_.device().echoes()) screen_.echo(line);
  else screen_.at_line_start();
  screen_.device().line_taken(line);
  return true;
}

// SAVE and LOAD ask for a name. A name with a directory part is refused as
// the machine refuses a bad file name, and so is a file that cannot be
// written or read, or is not a saved game: the message, a new line and
// "PRESS A KEY", and the condition code goes on.
void play::file_error(const char *what) {
  screen_.write(what);
  screen_.newline();
  screen_.write("PRESS A KEY");
  key();
}

namespace {

bool plain_name(const std::string &name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

void play::save_game() {
  screen_.write("Filename ?");
  std::string name;
  if (!read_typed(name, choices::filename_length)) throw end_of_input{};
  if (!plain_name(name)) return file_error("Bad name");
  if (const char *failed = screen_.device().save_file(name, save_bytes(state)))
    return file_error(failed);
  if (tracing() && cond_number_ != 0) changed("game saved to %s", name.c_str());
}

void play::load_game() {
  screen_.write("Filename ?");
  std::string name;
  if (!read_typed(name, choices::filename_length)) throw end_of_input{};
  if (!plain_name(name)) return file_error("Bad name");
  std::string bytes;
  if (const char *failed = screen_.device().load_file(name, bytes)) return file_error(failed);
  if (!load_bytes(bytes, state)) return file_error("Not a saved game");
  if (tracing() && cond_number_ != 0) changed("game loaded from %s", name.c_str());
}

// The room's local block: the first entry of the local table for it.
bool play::local_block(uint16_t room, uint16_t &code) {
  const local_entry *e = numbered(local_blocks_, &local_entry::room, room);
  if (e == nullptr) return false;
  code = e->code();
  return true;
}
