// The command line: options from a table, then one snapshot.
#include "varnox-map/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *const version = VARNOX_VERSION;

const char *const usage =
    "Usage: varnox-map [-o FILE] SNAPSHOT\n"
    "Writes the map of the GAC adventure in SNAPSHOT (a ZX Spectrum or Amstrad CPC\n"
    "snapshot, or a VICE Commodore 64 snapshot) as a Graphviz graph: its rooms, the\n"
    "room table's connections, and the moves the conditions make.\n"
    "  -o FILE     write the graph to FILE instead of standard output\n"
    "  --help      show this text and end\n"
    "  --version   show the version and end\n"
    "To draw it: varnox-map game.sna | dot -Tsvg > map.svg\n";

// Does not return, so the checks in read_command_line can call it and carry on as if the bad case
// were ruled out.
[[noreturn]] void usage_error() {
  fputs(usage, stderr);
  exit(2);
}

[[noreturn]] void help() {
  fputs(usage, stdout);
  exit(0);
}

[[noreturn]] void show_version() {
  printf("varnox-map %s\n", version);
  exit(0);
}

struct long_option {
  const char *name;
  // Each handler ends the run itself; the parsing loop relies on that and has no case for one that
  // returns.
  void (*act)();
};

const long_option long_options[] = {
    {"--help", help},
    {"--version", show_version},
};

}  // namespace

const char *read_command_line(int argc, char **argv, output_files &outputs) {
  const char *snapshot = nullptr;
  bool options_ended = false;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    // A lone "-" counts as a snapshot path, and after "--" so does a name such as "-x.sna".
    if (options_ended || arg[0] != '-' || arg[1] == 0) {
      if (snapshot != nullptr) usage_error();
      snapshot = arg;
      continue;
    }
    if (strcmp(arg, "--") == 0) {
      options_ended = true;
      continue;
    }
    if (arg[1] == 'o') {  // -o FILE, or -oFILE
      // With "-o map.dot", ++i steps past the name so that the loop does not take it for the
      // snapshot; "-omap.dot" uses the rest of the same argument. A final "-o" gives null.
      const char *name = arg[2] != 0 ? arg + 2 : (i + 1 < argc ? argv[++i] : nullptr);
      if (name == nullptr) usage_error();
      if (!outputs.open(name)) exit(-1);
      continue;
    }
    const long_option *found = nullptr;
    for (const long_option &o : long_options)
      if (strcmp(arg, o.name) == 0) found = &o;
    if (found == nullptr) usage_error();
    // Acts as soon as it is met: later arguments go unchecked, but an earlier -o file is already
    // open.
    found->act();
  }
  if (snapshot == nullptr) usage_error();
  return snapshot;
}
