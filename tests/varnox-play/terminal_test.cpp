// varnox-play on a terminal: a pseudo-terminal that the test opens, with the
// program as the terminal's session, keys typed into it as a player types
// them. A wait (HOLD, QUIT's question, the key before a new game) takes one
// keypress, which it does not show and which goes nowhere else, after
// throwing away what was typed before it; the terminal is put back however
// the program ends; and -o keeps the session as a transcript.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "game.h"
#include "run.h"

namespace {

// The program on a pseudo-terminal in its own session, standard error to a
// file. The terminal starts as a terminal does (lines, echo), except that
// output is passed through untranslated, so that the screen reads as the
// program wrote it.
class session {
 public:
  session(const std::vector<std::string> &args, const std::string &dir) {
    err_path_ = gac::scratch_dir() + "/stderr";
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
      throw std::runtime_error("openpty failed");
    termios t;
    tcgetattr(slave_, &t);
    t.c_oflag &= static_cast<tcflag_t>(~OPOST);
    tcsetattr(slave_, TCSANOW, &t);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      int err = open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err < 0 || chdir(dir.c_str()) != 0) _exit(127);
      dup2(slave_, 0);
      dup2(slave_, 1);
      dup2(err, 2);
      close(master_);
      close(slave_);
      close(err);
      setenv("TERM", "dumb", 1);
      std::vector<std::string> copy = args;
      copy.insert(copy.begin(), VARNOX_PLAY_BIN);
      std::vector<char *> argv;
      for (std::string &a : copy) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(VARNOX_PLAY_BIN, argv.data());
      _exit(127);
    }
  }
  ~session() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(slave_);
  }

  // Reads the screen until `text` has come since the last wait, and returns
  // what came up to the end of it. A program that never writes it fails the
  // test after a minute rather than hanging it.
  std::string wait_for(const std::string &text) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    size_t at;
    while ((at = screen_.find(text, seen_)) == std::string::npos) {
      if (std::chrono::steady_clock::now() > until || !read_some())
        throw std::runtime_error("never came: " + text + "\nscreen: " + screen_);
    }
    std::string came = screen_.substr(seen_, at + text.size() - seen_);
    seen_ = at + text.size();
    return came;
  }
  void type(const std::string &keys) {
    if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      throw std::runtime_error("typing failed");
  }
  // Waits for the program's end and returns its wait status; the rest of
  // the screen is read. A program that does not end within a minute is
  // killed, and the test fails with the screen.
  int ended() {
    int status;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      read_some(100);
      if (std::chrono::steady_clock::now() > until) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        ADD_FAILURE() << "the program did not end; screen:\n" << screen_;
        break;
      }
    }
    ended_ = true;
    while (read_some(0)) {
    }
    return status;
  }
  // Waits for the game's prompt and then for the program to wait in a read
  // of the terminal (Linux's /proc shows its system call: 0, read, of
  // descriptor 0): a line editor that shows the prompt first sets the
  // terminal's modes only after, and what is typed before that is echoed
  // by the terminal, or lost (a Ctrl-D). What came before then is seen.
  void prompt(const std::string &text) {
    wait_for(text);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string call;
    while ((call = gac::read_file("/proc/" + std::to_string(pid_) + "/syscall"))
               .compare(0, 6, "0 0x0 ") != 0) {
      if (std::chrono::steady_clock::now() > until)
        throw std::runtime_error("never read a line after: " + text + "\nscreen: " + screen_);
      read_some(10);
    }
    // All the program wrote before it read (a line editor's prompt again)
    // is on the screen: the next wait starts after it.
    while (read_some(0)) {
    }
    seen_ = screen_.size();
  }
  // Everything the screen showed after the last wait.
  std::string rest() const { return screen_.substr(seen_); }
  const std::string &screen() const { return screen_; }
  std::string err() const { return gac::read_file(err_path_); }
  // The terminal's modes now.
  termios modes() const {
    termios t;
    tcgetattr(slave_, &t);
    return t;
  }

 private:
  bool read_some(int ms = 1000) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return ms != 0;
    char chunk[4096];
    ssize_t n = read(master_, chunk, sizeof chunk);
    if (n <= 0) return false;
    screen_.append(chunk, static_cast<size_t>(n));
    return true;
  }

  int master_ = -1, slave_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  std::string err_path_;
  std::string screen_;
  size_t seen_ = 0;
};

// Whether /proc shows a process's system call, which session::prompt needs.
bool system_calls_shown() { return !gac::read_file("/proc/self/syscall").empty(); }
#define NEEDS_SYSTEM_CALLS_SHOWN()                                                   \
  if (!system_calls_shown())                                                         \
  GTEST_SKIP() << "skipped: /proc/PID/syscall cannot be read here, and the test needs " \
                  "it to know when the program reads a line"

bool lines_and_echo(const termios &t) {
  return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0;
}

// A game whose opening holds twice, for a long time (ONE and TWO), before
// its first prompt; W leads west, where the room says so; LOOK answers;
// QUIT asks; HOLD says TWO and holds again.
gac::image waiting_game() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"AND", "THEN", "LOOK", "W", "QUIT", "HOLD", "A", "ROOM", "WEST", "PROMPT>",
                "ONE", "TWO", "LOOKED", "SURE", "ANOTHER", "OKAY"});
  g.verbs({{1, "LOOK"}, {2, "W"}, {3, "QUIT"}, {4, "HOLD"}});
  g.messages({{1, "ONE"}, {2, "TWO"}, {3, "LOOKED"}, {240, "PROMPT>"}, {243, "ANOTHER?"},
              {244, "SURE?"}, {254, "OKAY"}});
  g.rooms({{1, 0, {{2, 2}}, "A ROOM"}, {2, 0, {{2, 1}}, "WEST"}});
  g.high_priority(gac::condition_source(
      "IF ( RES? ( 5 ) ) MESS ( 1 ) HOLD ( 30000 ) MESS ( 2 ) HOLD ( 30000 ) SET ( 5 ) END"));
  g.low_priority(gac::condition_source("IF ( VERB ( 1 ) ) MESS ( 3 ) WAIT END "
                                       "IF ( VERB ( 3 ) ) SET ( 3 ) QUIT OKAY END "
                                       "IF ( VERB ( 4 ) ) MESS ( 2 ) HOLD ( 30000 ) OKAY END"));
  g.start_room(1);
  return g;
}

std::string waiting_snapshot() {
  std::string path = gac::scratch_dir() + "/waiting.sna";
  waiting_game().write(path);
  return path;
}

size_t count(const std::string &s, const std::string &what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
  return n;
}

}  // namespace

namespace {

// The key that ends a HOLD is not shown and is not a command; what was
// typed before a wait is thrown away; an arrow key's escape sequence is one
// key, of which nothing reaches the next command line.
TEST(TerminalKeys, AHoldEndsAtOneKeyThatGoesNowhereElse) {
  NEEDS_SYSTEM_CALLS_SHOWN();
  session s({"--seed", "1", waiting_snapshot()}, gac::scratch_dir());
  s.wait_for("ONE");
  s.type("wxy\r");  // w ends the first HOLD; the rest was typed before the second
  std::string held = s.wait_for("TWO");
  s.type("\033[A");
  s.prompt("PROMPT>");
  s.type("look\n");
  s.wait_for("LOOKED");
  s.prompt("PROMPT>");
  s.type("\004");
  EXPECT_EQ(s.ended(), 0);
  EXPECT_EQ(held, "TWO");
  const std::string &screen = s.screen();
  EXPECT_EQ(count(screen, "WEST"), 0u) << screen;
  for (const char *stray : {"w", "x", "[A", "^["})
    EXPECT_EQ(screen.find(std::string(stray) + "look"), std::string::npos) << stray << screen;
  // The game asked for a line twice: no empty line reached it.
  EXPECT_EQ(count(screen, "\nPROMPT>"), 2u) << screen;
  EXPECT_EQ(s.err(), "");
}

// QUIT's question and the key before a new game take one key each, unseen:
// N goes on with the game, Y ends it, and an arrow key starts the next one
// with nothing of its sequence left for the command line. At the end of the
// input, the program ends the screen's line and leaves the terminal as it
// found it.
TEST(TerminalKeys, QuitsQuestionAndTheKeyBeforeANewGame) {
  NEEDS_SYSTEM_CALLS_SHOWN();
  session s({waiting_snapshot()}, gac::scratch_dir());
  s.wait_for("ONE");
  s.type("\r");
  s.wait_for("TWO");
  s.type("\r");
  s.prompt("PROMPT>");
  s.type("quit\n");
  s.wait_for("SURE?");
  s.type("n");
  EXPECT_EQ(s.wait_for("OKAY"), "\nOKAY");
  s.prompt("PROMPT>");
  s.type("quit\n");
  s.wait_for("SURE?");
  s.type("y");
  EXPECT_EQ(s.wait_for("ANOTHER?"), "\nANOTHER?");
  s.type("\033[B");
  s.wait_for("ONE");
  s.type("1");
  s.wait_for("TWO");
  s.type("2");
  s.prompt("PROMPT>");
  s.type("look\n");
  s.wait_for("LOOKED");
  s.prompt("PROMPT>");
  s.type("hold\n");
  s.wait_for("TWO");
  s.type("\004");  // Ctrl-D in a HOLD is a key like any other
  s.wait_for("OKAY");
  s.prompt("PROMPT>");
  s.type("quit\n");
  s.wait_for("SURE?");
  s.type("\004");  // and at a question, the end of the input
  EXPECT_EQ(s.ended(), 0);
  EXPECT_EQ(s.rest(), "\n");
  EXPECT_TRUE(lines_and_echo(s.modes()));
  EXPECT_EQ(s.screen().find("[B"), std::string::npos) << s.screen();
}

}  // namespace

namespace {

// Ctrl-C in a wait ends the program, with the terminal as it was.
TEST(TerminalKeys, CtrlCInAWaitPutsTheTerminalBack) {
  session s({waiting_snapshot()}, gac::scratch_dir());
  s.wait_for("ONE");
  s.type("\003");
  int status = s.ended();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  EXPECT_TRUE(lines_and_echo(s.modes()));
}

std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  for (size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

// With -o on a terminal the screen shows the game and the file keeps the
// session exactly as a script of the same commands writes it: the example
// won, a key for a new game, QUIT answered N, a HOLD, a SAVE and a LOAD
// that fails and asks for a key. The manual page's
// way of taking the commands back out of it gives that script.
TEST(TerminalSession, OIsKeptAsTheTranscriptOfTheSameScript) {
  NEEDS_SYSTEM_CALLS_SHOWN();
  std::string dir = gac::scratch_dir();
  std::string snapshot = VARNOX_EXAMPLE_SNA;
  std::string win = gac::read_file(std::string(VARNOX_SOURCE_DIR) +
                                   "/tests/varnox-play/walkthroughs/win.in");
  std::string win_out = gac::read_file(std::string(VARNOX_SOURCE_DIR) +
                                       "/tests/varnox-play/walkthroughs/win.out");
  ASSERT_FALSE(win.empty());
  session s({"--seed", "1", "-o", "log.txt", snapshot}, dir);
  for (const std::string &line : lines_of(win)) {
    s.prompt("What now? ");
    s.type(line + "\n");
  }
  s.wait_for("Press a key to play again.");
  s.type("y");
  s.prompt("What now? ");
  s.type("quit\n");
  s.wait_for("(Y/N) ");
  s.type("n");
  s.prompt("What now? ");
  s.type("wait\n");
  s.prompt("What now? ");
  s.type("save\n");
  s.prompt("Filename ?");
  s.type("kept\n");
  s.prompt("What now? ");
  s.type("load\n");
  s.prompt("Filename ?");
  s.type("nofile\n");
  s.wait_for("PRESS A KEY");
  s.type("k");
  s.prompt("What now? ");
  s.type("\004");
  EXPECT_EQ(s.ended(), 0);
  EXPECT_EQ(s.err(), "");
  EXPECT_NE(s.screen().find("You have saved her."), std::string::npos);
  std::string log = gac::read_file(dir + "/log.txt");
  EXPECT_EQ(log.substr(0, win_out.size()), win_out);
  // The manual page's command, run where the session was kept.
  std::string commands = win + "y\nquit\nn\nwait\nsave\nkept\nload\nnofile\nk\n";
  gac::outcome taken = gac::run_fed(
      "/bin/sh",
      {"-c", "cd \"$0\" && sed -n -e 's/^What now? //p' -e 's/^Are you sure? (Y\\/N) //p' "
             "-e 's/^Press a key to play again\\.//p' -e 's/^Filename ?//p' "
             "-e 's/^PRESS A KEY//p' log.txt",
       dir},
      "");
  EXPECT_EQ(taken.out, commands);
  EXPECT_EQ(gac::read_file(dir + "/kept").substr(0, 8), "VXSAVE1\n");
  gac::outcome replayed =
      gac::run_fed("/bin/sh", {"-c", "cd \"$0\" && exec \"$@\"", dir, VARNOX_PLAY_BIN, "--seed",
                               "1", snapshot},
                   commands);
  EXPECT_TRUE(replayed.out == log) << "log:\n" << log << "\nscript:\n" << replayed.out;
}

}  // namespace
