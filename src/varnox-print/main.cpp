// varnox-print: writes the GAC adventure held in an emulator snapshot as
// GAC's own editor printed it, with the conditions in GAC's source form.
//
//   varnox-print [--flat] [-o FILE] SNAPSHOT
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "image/image.h"
#include "image/output_files.h"
#include "varnox-print/printout.h"
#include "world/world.h"

namespace {

const char *const version = VARNOX_VERSION;

const char *const usage =
    "Usage: varnox-print [--flat] [-o FILE] SNAPSHOT\n"
    "Writes the GAC adventure in SNAPSHOT as GAC's editor printed it.\n"
    "  --flat     conditions without the brackets that show how the code groups\n"
    "  -o FILE    write to FILE instead of standard output\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

struct command {
  bool flat = false;
  output_files outputs;  // every -o; the printout goes to the last
  const char *snapshot = nullptr;
  bool options_ended = false;
};

[[noreturn]] void usage_error() {
  fputs(usage, stderr);
  exit(2);
}

// Each option's handler takes its argument, if it has one, from args[*i + 1].
void option_flat(command &c, char **, int *) { c.flat = true; }

void option_output(command &c, char **args, int *i) {
  const char *name = args[*i + 1];
  if (name == nullptr) usage_error();
  ++*i;
  if (!c.outputs.open(name)) exit(-1);
}

void option_help(command &, char **, int *) {
  fputs(usage, stdout);
  exit(0);
}

void option_version(command &, char **, int *) {
  printf("varnox-print (Varnox) %s\n", version);
  exit(0);
}

void option_end(command &c, char **, int *) { c.options_ended = true; }

struct option {
  const char *name;
  void (*handle)(command &c, char **args, int *i);
};

const option options[] = {
    {"--flat", option_flat}, {"-o", option_output}, {"--help", option_help},
    {"--version", option_version}, {"--", option_end},
};

command scan(int argc, char **argv) {
  command c;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (!c.options_ended && arg[0] == '-' && arg[1] != 0) {
      const option *found = nullptr;
      for (const option &o : options)
        if (strcmp(arg, o.name) == 0) found = &o;
      if (found == nullptr) usage_error();
      found->handle(c, argv, &i);
      continue;
    }
    if (c.snapshot != nullptr) usage_error();
    c.snapshot = arg;
  }
  if (c.snapshot == nullptr) usage_error();
  return c;
}

}  // namespace

int main(int argc, char **argv) {
  command c = scan(argc, argv);
  c.outputs.claim(c.snapshot);
  FILE *out = c.outputs.last() != nullptr ? c.outputs.last() : stdout;
  load_snapshot(c.snapshot);
  check_magic();
  remember_lookups(true);  // the image stays as loaded from here on
  write_printout({out, c.flat, isatty(fileno(out)) != 0});
  finish_output(out, c.outputs.last_name());
  return 0;
}
