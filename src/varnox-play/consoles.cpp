// The transcript and the terminal.
#include "varnox-play/consoles.h"

#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "cli/cli.h"
#include "text/text.h"

#ifdef VARNOX_HAVE_LIBEDIT
#include <editline/readline.h>
#endif

namespace {

// Off a terminal the bytes go out unchanged. On one, newline stays as it is and every other byte
// goes through caret_notation, so a control byte such as 7 shows as ^G.
void put_shown(FILE *out, bool terminal, const char *text, size_t n) {
  if (!terminal) {
    // The engine writes a character at a time; the stream is this thread's.
    for (size_t i = 0; i < n; i++) putc_unlocked(text[i], out);
    return;
  }
  for (size_t i = 0; i < n; i++) {
    char shown[2];
    auto c = static_cast<uint8_t>(text[i]);
    // All arguments are evaluated before the call, so shown is filled by the time fwrite reads it,
    // and the count is 1 or whatever caret_notation returned.
    fwrite(shown, 1, c == '\n' ? (shown[0] = '\n', 1) : caret_notation(c, shown), out);
  }
}

bool read_stdin_line(std::string &line) {
  if (!std::getline(std::cin, line)) return false;
  // A script with CRLF line ends would otherwise leave a carriage return on each command.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Both of varnox-play's consoles: SAVE never replaces the snapshot being
// played, under whatever name or hard link (a symbolic link, the engine
// refuses as such). errno is left as it was, as the engine leaves it.
class player_console : public console {
 public:
  explicit player_console(const char *snapshot) : snapshot_(snapshot) {}
  const char *save_file(const std::string &name, const std::string &bytes) override {
    int kept = errno;
    struct stat there, snap;
    bool snapshot = lstat(name.c_str(), &there) == 0 && stat(snapshot_, &snap) == 0 &&
                    same_file(there, snap);
    errno = kept;
    if (snapshot) return "Not saved: it is the game's snapshot";
    return save_in_current_directory(name, bytes);
  }

 private:
  const char *snapshot_;
};

class transcript final : public player_console {
 public:
  transcript(FILE *out, bool terminal, const char *snapshot)
      : player_console(snapshot), out_(out), terminal_(terminal) {}
  void write(const char *text, size_t n) override {
    put_shown(out_, terminal_, text, n);
    if (n != 0) at_line_start_ = text[n - 1] == '\n';
  }
  void clear_screen() override {
    fputc('\f', out_);
    at_line_start_ = false;
  }
  bool read_line(const std::string &, std::string &line) override {
    if (read_stdin_line(line)) return true;
    // On a terminal the shell's prompt comes next, on a line of its own; a
    // transcript kept in a file or a pipe ends as the game left it.
    if (terminal_ && !at_line_start_) fputc('\n', out_);
    return false;
  }

 private:
  FILE *out_;
  bool terminal_;
  bool at_line_start_ = true;
};

// Single-key input: the terminal without its line discipline and its echo,
// while the game waits for a key. The terminal as it was is kept here, so
// that a signal that ends the program (Ctrl-C) or its exit puts it back.
termios line_mode;
volatile sig_atomic_t single_keys = 0;

void restore_terminal() {
  if (single_keys != 0) tcsetattr(STDIN_FILENO, TCSANOW, &line_mode);
  single_keys = 0;
}

void restore_and_die(int sig) {
  restore_terminal();
  signal(sig, SIG_DFL);
  raise(sig);
}

// Until it is destroyed: each key as it is pressed, not shown, with what
// was typed before it thrown away.
struct single_key_input {
  single_key_input() {
    if (tcgetattr(STDIN_FILENO, &line_mode) != 0) return;
    termios t = line_mode;
    t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    single_keys = 1;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &t);
  }
  ~single_key_input() { restore_terminal(); }
  single_key_input(const single_key_input &) = delete;
  single_key_input &operator=(const single_key_input &) = delete;
};

// The next byte typed, within ms milliseconds (-1: no limit): 1 for a byte,
// 0 for none in time, -1 at the end of the input.
int next_byte(int ms, unsigned char &c) {
  using namespace std::chrono;
  auto until = steady_clock::now() + milliseconds(ms < 0 ? 0 : ms);
  for (;;) {
    int left = -1;  // a signal that interrupts the wait leaves it the rest of its time
    if (ms >= 0)
      left = static_cast<int>(
          std::max<long long>(0, duration_cast<milliseconds>(until - steady_clock::now()).count()));
    pollfd in{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&in, 1, left);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return 0;
    ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    return n == 1 ? 1 : -1;
  }
}

// A sequence's bytes come together: what follows an escape within this
// time belongs to its key.
constexpr int sequence_ms = 50;

// The rest of one keypress whose first byte is c: an escape sequence (ESC
// [ ... final byte, ESC O and a byte, or ESC and one byte, as Alt sends it)
// or the continuation bytes of a UTF-8 character.
void rest_of_key(unsigned char c) {
  unsigned char b;
  if (c == 0x1B) {
    if (next_byte(sequence_ms, b) != 1) return;  // the Escape key alone
    if (b == 'O') {
      next_byte(sequence_ms, b);
    } else if (b == '[') {
      // Parameters and intermediates (0x20 to 0x3F), then a final byte.
      for (int n = 0; n < 32 && next_byte(sequence_ms, b) == 1; n++)
        if (b >= 0x40 && b <= 0x7E) return;
    }
    return;
  }
  int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  while (more-- > 0 && next_byte(sequence_ms, b) == 1) {
  }
}

// One keypress within ms milliseconds (-1: no limit): 1 for a key (its
// first byte in key), 0 for none in time, -1 at the end of the input or
// Ctrl-D.
int key_press(int ms, char &key) {
  unsigned char c;
  int got = next_byte(ms, c);
  if (got != 1) return got;
  if (c == 4) return -1;
  rest_of_key(c);
  key = static_cast<char>(c);
  return 1;
}

class terminal final : public player_console {
 public:
  // The screen on `screen`; and, when log is not null, the session kept
  // there as a transcript.
  terminal(FILE *screen, FILE *log, const char *snapshot)
      : player_console(snapshot), screen_(screen), log_(log) {
    atexit(restore_terminal);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      struct sigaction was;
      // A signal the program was started to ignore stays ignored.
      if (sigaction(sig, nullptr, &was) == 0 && was.sa_handler != SIG_IGN)
        signal(sig, restore_and_die);
    }
  }
  void write(const char *text, size_t n) override {
    put_shown(screen_, true, text, n);
    if (log_ != nullptr) fwrite(text, 1, n, log_);
    if (n != 0) at_line_start_ = text[n - 1] == '\n';
  }
  void clear_screen() override {
    fputs("\033[H\033[2J", screen_);
    if (log_ != nullptr) fputc('\f', log_);
    at_line_start_ = true;
  }
  bool read_line(const std::string &prompt, std::string &line) override {
    show();
#ifdef VARNOX_HAVE_LIBEDIT
    // The line editor shows the prompt itself, over the one written.
    fputs("\r", screen_);
    show();
    char *typed = readline(prompt.c_str());
    if (typed == nullptr) return ended();
    line = typed;
    if (!line.empty()) add_history(typed);
    free(typed);
#else
    (void)prompt;
    if (!read_stdin_line(line)) return ended();
#endif
    at_line_start_ = true;
    return true;
  }
  void line_taken(const std::string &line) override { logged(line); }
  bool read_key(char &key, std::string &shown) override {
    shown.clear();
    single_key_input keys;
    show();
    if (key_press(-1, key) != 1) return ended();
    // In the transcript a key is a line of its own: a printable one as
    // typed, anything else (Return, an arrow) as an empty line.
    logged(key >= 0x20 && key < 0x7F ? std::string(1, key) : std::string());
    return true;
  }
  void hold(unsigned centiseconds) override {
    single_key_input keys;
    show();
    char key;
    key_press(static_cast<int>(centiseconds) * 10, key);
  }
  bool echoes() const override { return false; }

 private:
  // What is written so far, on the screen and in the log, before the
  // program waits for the player.
  void show() {
    if (fflush(screen_) != 0) write_failed(nullptr, errno);
    if (log_ != nullptr) fflush(log_);
  }
  // The end of the input: the screen's line is ended, so that what comes
  // after the program (the shell's prompt) starts a line of its own.
  bool ended() {
    if (!at_line_start_) fputc('\n', screen_);
    at_line_start_ = true;
    show();
    return false;
  }
  void logged(const std::string &typed) {
    if (log_ == nullptr) return;
    fwrite(typed.data(), 1, typed.size(), log_);
    fputc('\n', log_);
  }

  FILE *screen_;
  FILE *log_;
  bool at_line_start_ = true;
};

}  // namespace

std::unique_ptr<console> transcript_console(FILE *out, bool out_is_terminal,
                                            const char *snapshot) {
  return std::make_unique<transcript>(out, out_is_terminal, snapshot);
}

std::unique_ptr<console> terminal_console(FILE *screen, FILE *log, const char *snapshot) {
  return std::make_unique<terminal>(screen, log, snapshot);
}
