// varnox-map: the map of a GAC adventure, from a snapshot, as a Graphviz
// digraph on standard output or in the -o file.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "image/image.h"
#include "image/output_files.h"
#include "varnox-map/command_line.h"
#include "varnox-map/map.h"
#include "world/world.h"

namespace {

// A map that could not be written in full is a failure, reported as the
// listing reports one: the file's name (or "standard output") and the cause.
void finish_output(FILE *out, const char *name) {
  int err = errno;
  bool failed = false;
  if (fflush(out) != 0) {
    failed = true;
    err = errno;
  } else if (ferror(out)) {
    failed = true;
  }
  if (out != stdout && fclose(out) != 0 && !failed) {
    failed = true;
    err = errno;
  }
  if (failed)
    fatal("%s: %s\n", name != nullptr ? name : "standard output", strerror(err != 0 ? err : EIO));
}

}  // namespace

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
