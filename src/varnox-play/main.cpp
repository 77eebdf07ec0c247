// varnox-play: plays the GAC adventure held in an emulator snapshot by GAC's
// own run-time rules, and with --trace shows which conditions ran.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "cli/cli.h"
#include "engine/engine.h"
#include "varnox-play/consoles.h"

namespace {

bool trace = false;
const char *width = nullptr;
const char *seed = nullptr;
unsigned long width_number, seed_number;

const cli_option options[] = {
    {"--width", "N", "a number", "the text window's columns, 10 to 1000 (40)", nullptr, &width,
     &width_number, 10, 1000},
    {"--seed", "N", "a number", "RAND's seed, 0 to 16777215 (off a terminal, 1)", nullptr, &seed,
     &seed_number, 0, 0xFFFFFF},
    {"--trace", nullptr, nullptr, "trace each condition run, and what it changed, on standard error",
     &trace, nullptr},
};

void play_game(const companion_output &o) {
  play_options p;
  if (width != nullptr) p.width = static_cast<unsigned>(width_number);
  bool on_terminal = isatty(STDIN_FILENO) != 0;
  if (seed != nullptr) p.seed = static_cast<uint32_t>(seed_number);
  else if (on_terminal) p.seed = static_cast<uint32_t>(time(nullptr)) & 0xFFFFFF;
  if (trace) {
    // A write a line, not one for each piece of it; a write that fails ends
    // the run, as it does for the screen.
    p.trace = checked_stream(stderr, "standard error");
    setvbuf(p.trace, nullptr, _IOLBF, BUFSIZ);
  }
  std::unique_ptr<console> c;
  if (!on_terminal) c = transcript_console(o.stream, o.terminal, o.snapshot);
  // On a terminal, -o keeps the session in its file and the game stays on
  // the screen.
  else if (o.name != nullptr) c = terminal_console(stdout, o.stream, o.snapshot);
  else c = terminal_console(o.stream, nullptr, o.snapshot);
  play game(*c, p);
  game.run();
  if (p.trace != nullptr) fflush(p.trace);
}

}  // namespace

int main(int argc, char **argv) {
  return run_companion(
      {"varnox-play",
       "Plays the GAC adventure in SNAPSHOT by GAC's own rules: on a terminal it prompts\n"
       "and reads commands; with a script on standard input it writes a transcript.\n",
       options, play_game, nullptr},
      argc, argv);
}
