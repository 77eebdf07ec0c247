// varnox-explore: the whole GAC adventure of a snapshot on one HTML page, to
// standard output or the -o file.
#include "cli/cli.h"
#include "varnox-explore/page.h"

namespace {

const char *width = nullptr;
unsigned long width_number;

const cli_option options[] = {
    {"--width", "N", "a number", "the Play section's screen columns, 10 to 1000 (40)", nullptr,
     &width, &width_number, 10, 1000},
};

void explore(const companion_output &o) {
  if (width != nullptr) play_width = static_cast<unsigned>(width_number);
  write_page({o.stream, o.snapshot});
}

}  // namespace

int main(int argc, char **argv) {
  return run_companion(
      {"varnox-explore",
       "Writes the GAC adventure in SNAPSHOT (a ZX Spectrum or Amstrad CPC snapshot, or\n"
       "a VICE Commodore 64 snapshot) as one HTML page: its map, rooms, objects,\n"
       "messages, vocabulary and conditions, each number that names one a link to it.\n",
       options, explore, "To read it: varnox-explore -o game.html game.sna, then open game.html.\n"},
      argc, argv);
}
