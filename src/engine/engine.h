// The engine: a GAC game in play, by GAC's own run-time rules. The loaded
// image is only read; everything that changes while the game is played (the
// objects' places, the markers, counters and TURN, the room, strength and
// weight, the RAND register, the words of the command) is a value of its
// own, game_state. The tables run through the one instruction walk, each
// operation through its run-time step, in a table indexed as the operation
// table (conditions.h) is (engine/steps.h), and every text through the one decoder with GAC's case
// rule into a screen that wraps as the engine does.
//
// What GAC's rules leave to each machine, and the engine therefore chooses,
// is in `choices` below, and nowhere else.
#pragma once

#include <bitset>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "conditions/conditions.h"
#include "conditions/source.h"
#include "world/world.h"

// The points GAC's rules leave open (the Spectrum, CPC and C64 engines were
// not read), chosen once here and described in varnox-play.1.
namespace choices {
constexpr unsigned width = 40;          // the text window's columns
constexpr uint32_t seed = 1;            // RAND's seed when none is given and none is drawn
constexpr size_t line_length = 255;     // characters a typed line keeps
constexpr size_t filename_length = 12;  // characters of a SAVE or LOAD name
constexpr unsigned strength = 250;      // at each game start
// Two choices for games not stored as GAC's editor stores one; a game that
// is (every text closed by a word of punctuation index 0, every word
// reference in mode 2) plays the same with either switched off.
// A text ends at its first word whose punctuation index is 0 (the BBC
// engine's only end) or, when this is set, at the end of its record's
// length, if that comes first.
constexpr bool text_ends_at_length = true;
// A word table's word is compared in capitals whatever the case mode of its
// reference, when this is set: GAC's editor writes references as stored
// (mode 2), and a game whose references have another mode (mode 0, say,
// which capitalises) still answers to its words.
constexpr bool words_in_capitals = true;
// Character 0x7F (a "_" that a lowering case mode turned into 0x7F) is
// written as a character; the BBC takes it as DELETE.
// Object 0 (NO1 when no noun was typed) has a location word of its own, 0 at
// each game start; on the BBC it shares its bytes with the end of the text
// buffer.
}  // namespace choices

// The system messages the engine prints itself.
namespace system_message {
constexpr uint8_t nothing = 238, prompt = 240, cannot = 241, pardon = 242, another_game = 243,
                  sure = 244, already_got = 245, not_got = 246, cannot_see = 247,
                  too_heavy = 248, score = 249, score_turns = 250, dark = 251,
                  not_anywhere = 252, also_see = 253, okay = 254, turns = 255;
}

// The engine's errors, with GAC's codes; each prints "ERROR IN ADVENTURE"
// and starts a new game.
enum class engine_error : uint8_t {
  stack_empty = 0,
  stack_full = 1,
  room_not_found = 4,
  object_not_found = 5,
  message_not_found = 6,
  illegal_value = 8,
  rand_of_zero = 9,  // GAC loops for ever; the engine ends the game as on an error
};
const char *error_name(engine_error e);

// Carried: GET's location, and what WITH pushes.
constexpr uint16_t with_location = 0x7FFF;

// Everything of a game in play that changes.
struct game_state {
  // Of every object number, the table's or not (0 for one it lacks, and for
  // object 0, at each game start); 0x7Fxx carried.
  uint16_t location[256] = {};
  std::bitset<256> markers;
  uint8_t counters[128] = {};
  // TURN shares its bytes with counters 126 and 127, as in GAC's memory.
  uint16_t turn() const { return static_cast<uint16_t>(counters[126] | counters[127] << 8); }
  void set_turn(uint16_t t) {
    counters[126] = static_cast<uint8_t>(t);
    counters[127] = static_cast<uint8_t>(t >> 8);
  }
  uint16_t room = 0;
  uint8_t strength = 0, weight = 0;
  uint32_t rand = 0;  // the 24-bit shift register
  // The current command's words (0 when missing) and the last noun parsed,
  // which noun 255 (IT) stands for.
  uint8_t verb = 0, adverb = 0, noun1 = 0, noun2 = 0, last_noun = 0;
  bool pictures = true;  // on at every game start: each description clears the screen
};

// The file SAVE writes and LOAD reads: "VXSAVE1\n" and then, little-endian,
// the 255 objects' locations, the 128 counters (TURN in 126 and 127), the 32
// bytes of markers (marker n is bit n mod 8 of byte n / 8), ROOM, strength
// and weight.
constexpr size_t save_file_size = 8 + 255 * 2 + 128 + 32 + 2 + 1 + 1;
std::string save_bytes(const game_state &g);
// False, with g unchanged, when the bytes are not such a file.
bool load_bytes(const std::string &bytes, game_state &g);
// SAVE's and LOAD's files in the current directory, under the name as
// typed: null when done, otherwise what to tell the player. SAVE replaces
// only a saved game: it refuses a symbolic link and any file that does not
// begin with the saved game's signature. The new file is written beside the
// old one and renamed over it, so that a save that fails leaves the old save
// as it was.
const char *save_in_current_directory(const std::string &name, const std::string &bytes);
const char *load_from_current_directory(const std::string &name, std::string &bytes);

// Where the screen's characters go, and how the player's lines and keys
// come in. A transcript (standard input not a terminal) echoes what it reads;
// a terminal echoes as the player types. What is not overridden is how a
// script of lines plays: its keys come from its lines, it echoes them, and
// HOLD does not wait.
struct console {
  virtual void write(const char *text, size_t n) = 0;
  virtual void clear_screen() = 0;
  // A line as typed, without its end; false at the end of the input. The
  // screen's current line (the prompt) is given for a line editor to show.
  virtual bool read_line(const std::string &prompt, std::string &line) = 0;
  // A key; false at the end of the input. In a script, the first character
  // of the next line (Return for an empty one), which is then `shown` as
  // typed.
  virtual bool read_key(char &key, std::string &shown) {
    if (!read_line("", shown)) return false;
    key = shown.empty() ? '\r' : shown[0];
    return true;
  }
  // HOLD: up to this many centiseconds, or until a key.
  virtual void hold(unsigned) {}
  // Whether what is read shows on the screen only as the console echoes it.
  virtual bool echoes() const { return true; }
  // A line read by read_line, as the engine took it (its characters outside
  // 0x20 to 0x7A left out, cut at its longest), for a console that does not
  // echo but keeps a record of the session.
  virtual void line_taken(const std::string &) {}
  // SAVE's and LOAD's files, by a name that has no directory part: null
  // when done, otherwise what to tell the player.
  virtual const char *save_file(const std::string &name, const std::string &bytes) {
    return save_in_current_directory(name, bytes);
  }
  virtual const char *load_file(const std::string &name, std::string &bytes) {
    return load_from_current_directory(name, bytes);
  }
  virtual ~console() = default;
};

// GAC's punctuation characters, the engine's own: a text's end (0), space
// . , - ! ? : They end a word, for the word wrap and for the parser.
bool punctuation_char(char c);

// The text window: characters at a column that wraps at the width, as the
// machine's text output does, and the engine's word wrap for decoded texts.
class screen {
 public:
  screen(console &c, unsigned width) : console_(c), width_(width) {}
  // Straight to the machine (PRIN, the list's commas, echoes): a character at
  // the last column moves the cursor to the next line.
  void put(char c);
  void write(const std::string &s);
  void newline();
  void clear();
  // A decoded text, word-wrapped: before each character, if the column plus
  // the characters up to and including the next punctuation character (the
  // text's end counts as one) reaches the width, a new line comes first.
  void wrapped(const std::string &text);
  unsigned column() const { return column_; }
  // The characters written since the last new line.
  const std::string &current_line() const { return line_; }
  // The cursor is at the start of a line because something else put it there
  // (the terminal's echo of a typed line).
  void at_line_start();
  // What the player typed, shown as a transcript shows it: as typed, and a
  // new line for the Return key (no wrap at the last column).
  void echo(const std::string &typed);
  console &device() { return console_; }

 private:
  console &console_;
  unsigned width_;
  unsigned column_ = 0;
  std::string line_;
};

struct play_options {
  unsigned width = choices::width;
  uint32_t seed = choices::seed;
  bool text_ends_at_length = choices::text_ends_at_length;
  bool words_in_capitals = choices::words_in_capitals;
  FILE *trace = nullptr;  // where --trace writes; null for none
};

// A game in play. Construct it once the image is loaded (and the finders
// told so); run() plays games, one after another, until the input ends.
class play {
 public:
  play(console &c, const play_options &o);
  void run();

  // For the operations' run-time steps (engine/steps.h).
  game_state state;
  uint16_t pop();
  void push(uint16_t v);
  void wait();        // flag 0x40: stop this table
  void game_over();   // flags 0x60: stop, and a new game follows
  void test(bool held);  // IF: a false one skips to the next END byte
  [[noreturn]] void fail(engine_error e);
  uint8_t byte_operand(uint16_t v, engine_error e);
  // Object n's record; error 5 when the table has none.
  record object_record(uint8_t n);
  void message(uint16_t n);         // MESS: error 6 when missing
  void system_text(uint8_t n);      // the engine's own: nothing when missing
  void object_text(uint8_t n);      // OBJ
  void describe(uint16_t room);     // DESC
  bool objects_at(uint16_t where);
  void list_objects(uint16_t where);
  void fails_with(uint8_t msg);     // the message, a new line, WAIT
  uint16_t connection(uint8_t direction);  // CONN: 0 when none; error 4 for no room
  void go_to(uint16_t room);        // GOTO
  void quit();
  void exit_game();
  void save_game();
  void load_game();
  uint8_t next_random();
  void hold(unsigned centiseconds);
  screen &out() { return screen_; }
  // What an operation changed, for the trace ("marker 5 set").
  void changed(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
  bool tracing() const { return trace_ != nullptr; }

 private:
  struct end_of_input {};
  struct error_raised {
    engine_error e;
  };

  void new_game();
  void one_game();
  void turn();
  bool exit_for(uint16_t room, uint8_t direction, uint16_t &to);
  enum class table { high, local, low };
  void run_table(table t, uint16_t code, uint16_t room);
  bool parse();
  bool read_command_line();
  std::string word_at(size_t &at) const;
  size_t next_command(size_t at);
  void take_word(const std::string &word);
  bool match(uint16_t table, const std::string &word, uint8_t &number);
  bool and_then(const std::string &word);
  void decode(text_at at, std::string &text);
  bool room_body(uint16_t room, uint16_t &body, uint16_t &length);
  bool local_block(uint16_t room, uint16_t &code);
  char key();
  bool read_typed(std::string &line, size_t longest);
  void file_error(const char *what);
  void trace_line(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
  void trace_command(const std::string &command);
  void begin_condition(table t, uint16_t room, uint16_t addr);
  void show_condition();
  void close_condition();

  screen screen_;
  play_options options_;
  FILE *trace_;

  // The value stack: 32 values, emptied at each table run.
  uint16_t stack_[32];
  unsigned depth_ = 0;
  bool stop_table_ = false, over_ = false, skipping_ = false, if_held_ = false;

  // The typed line and where the parse stands in it.
  std::string line_;
  size_t at_ = 0;
  bool line_used_ = true;

  // The image's rooms and local blocks, found once: the first record of each
  // room number, and the first block of the local table for each room.
  std::vector<room_record> rooms_;
  std::vector<local_entry> local_blocks_;
  std::string text_;  // the text being written, decoded: kept for its storage

  // The trace: the condition now running, its place and what it changed.
  condition_reader reader_;
  condition cond_;
  source_writer source_;
  std::string where_, cond_text_, stopped_by_;
  bool had_if_ = false, shown_ = false, suppressed_ = false;
  unsigned cond_number_ = 0;
};
