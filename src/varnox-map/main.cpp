// varnox-map: the map of a GAC adventure, from a snapshot, as a Graphviz
// digraph on standard output or in the -o file.
#include "cli/cli.h"
#include "image/image.h"
#include "varnox-map/write_dot.h"

namespace {

void draw(const companion_output &o) {
  game_map m = read_map();
  if (m.cut) warn_cut_short(o.snapshot, "Map");
  write_dot(m, o.stream);
}

}  // namespace

int main(int argc, char **argv) {
  return run_companion(
      {"varnox-map",
       "Writes the map of the GAC adventure in SNAPSHOT (a ZX Spectrum or Amstrad CPC\n"
       "snapshot, or a VICE Commodore 64 snapshot) as a Graphviz graph: its rooms, the\n"
       "room table's connections, and the moves the conditions make.\n",
       {}, draw, "To draw it: varnox-map game.sna | dot -Tsvg > map.svg\n"},
      argc, argv);
}
