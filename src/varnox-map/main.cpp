// varnox-map: the map of a GAC adventure, from a snapshot, as a Graphviz
// digraph on standard output or in the -o file.
#include <cerrno>
#include <cstdio>

#include "image/image.h"
#include "image/output_files.h"
#include "varnox-map/command_line.h"
#include "varnox-map/map.h"
#include "world/world.h"

int main(int argc, char **argv) {
  output_files outputs;
  const char *snapshot = read_command_line(argc, argv, outputs);
  outputs.claim(snapshot);
  load_snapshot(snapshot);
  check_magic();
  remember_lookups(true);  // the image stays as loaded from here on
  game_map m = read_map();
  if (m.cut)
    warn("%s: Map cut short: the game's tables run on past what its memory can hold.\n",
         snapshot);
  FILE *out = outputs.last() != nullptr ? outputs.last() : stdout;
  errno = 0;  // from here on only a failed write sets it
  write_dot(m, out);
  finish_output(out, outputs.last_name());
  return 0;
}
