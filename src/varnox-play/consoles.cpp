// The transcript and the terminal.
#include "varnox-play/consoles.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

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

class transcript final : public console {
 public:
  transcript(FILE *out, bool terminal) : out_(out), terminal_(terminal) {}
  void write(const char *text, size_t n) override { put_shown(out_, terminal_, text, n); }
  // Goes straight to the stream, since put_shown could turn the form feed into caret notation.
  void clear_screen() override { fputc('\f', out_); }
  bool read_line(const std::string &, std::string &line) override {
    return read_stdin_line(line);
  }

 private:
  FILE *out_;
  bool terminal_;
};

class terminal final : public console {
 public:
  explicit terminal(FILE *out) : out_(out) {}
  void write(const char *text, size_t n) override { put_shown(out_, true, text, n); }
  void clear_screen() override { fputs("\033[H\033[2J", out_); }
  bool read_line(const std::string &prompt, std::string &line) override {
    fflush(out_);
#ifdef VARNOX_HAVE_LIBEDIT
    // The line editor shows the prompt itself, over the one written.
    fputs("\r", out_);
    fflush(out_);
    char *typed = readline(prompt.c_str());
    if (typed == nullptr) return false;
    line = typed;
    if (!line.empty()) add_history(typed);
    // readline hands over a malloc'd string, already copied into line and the history.
    free(typed);
    return true;
#else
    (void)prompt;
    return read_stdin_line(line);
#endif
  }
  bool read_key(char &key, std::string &shown) override {
    fflush(out_);
    shown.clear();
    // Kept so that the mode can be put back after one key; if standard input has no terminal
    // settings, the read goes ahead without changing any.
    termios saved;
    bool raw = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (raw) {
      termios t = saved;
      t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
      // With line mode off, read waits for one byte, with no timeout.
      t.c_cc[VMIN] = 1;
      t.c_cc[VTIME] = 0;
      tcsetattr(STDIN_FILENO, TCSANOW, &t);
    }
    char c;
    ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (raw) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // With ICANON off, Ctrl-D arrives as byte 4 instead of ending the input.
    if (n != 1 || c == 4) return false;  // the end of the input, or Ctrl-D
    key = c;
    return true;
  }
  void hold(unsigned centiseconds) override {
    fflush(out_);
    pollfd in{STDIN_FILENO, POLLIN, 0};
    // Centiseconds become milliseconds, so 50 waits 500; input that becomes readable ends the wait
    // early and stays unread.
    poll(&in, 1, static_cast<int>(centiseconds) * 10);
  }
  bool echoes() const override { return false; }

 private:
  FILE *out_;
};

}  // namespace

std::unique_ptr<console> transcript_console(FILE *out, bool out_is_terminal) {
  return std::make_unique<transcript>(out, out_is_terminal);
}

std::unique_ptr<console> terminal_console(FILE *out) { return std::make_unique<terminal>(out); }
