// The command line: options, the snapshot path and the usage text.
#include "varnox/options.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "cli/cli.h"
#include "varnox/varnox.h"

// Turns the argument vector into globals that the run reads. scan_arguments picks a handler from
// option_letters by an option's second character, and the handler sets a flag or opens a file; the
// first argument that is not an option becomes snafile. A bad option or a missing path ends the
// process through syntax.
FILE *outfile = stdout;
bool on_terminal = false;
const char *outname = nullptr;
const char *snafile = nullptr;
int verbose = 0;

int skipadverbs, skipbeg, skiplcs, skipfont, skipgfx, skiphpcs;
int skiplpcs, skipmsgs, skipnouns, skipobjs, skiprooms, skipverbs;

const skip_letter skip_letters[12] = {
    {'a', &skipadverbs}, {'b', &skipbeg},   {'c', &skiplcs},  {'f', &skipfont},
    {'g', &skipgfx},     {'h', &skiphpcs},  {'l', &skiplpcs}, {'m', &skipmsgs},
    {'n', &skipnouns},   {'o', &skipobjs},  {'r', &skiprooms}, {'v', &skipverbs},
};

namespace {

output_files outputs;

// Opens the listing file named by -o<name>, leaving what it holds until the
// whole command line is known; a later -o replaces it as the listing's file.
bool option_output(const char *, const char *arg) {
  if (!outputs.open(arg + 2)) return false;
  outfile = outputs.last();
  outname = outputs.last_name();
  return true;
}

// Only the third character counts, so -sab skips just what -sa does; a bare -s passes the
// terminating zero, which setskip answers with the usage text.
bool option_skip(const char *progname, const char *arg) {
  setskip(progname, arg[2]);
  return true;
}

bool option_verbose(const char *, const char *) {
  verbose = 1;
  return true;
}

struct option_letter {
  char letter;
  bool (*handle)(const char *progname, const char *arg);
};

// An option is chosen by its second character, in either case.
const option_letter option_letters[] = {
    {'o', option_output},
    {'s', option_skip},
    {'v', option_verbose},
};

}  // namespace

void syntax(const char *progname) {
  fprintf(stderr,
          "Syntax: %s { options } SNA-file\n"
          "Options are:\n"
          "   -ofilename   Output to specified file\n"
          "   -sa          Skip adverbs\n"
          "   -sb          Skip beginning room\n"
          "   -sc          Skip local conditions\n"
          "   -sf          Skip custom font\n"
          "   -sg          Skip graphics\n"
          "   -sh          Skip high priority conditions\n"
          "   -sl          Skip low priority conditions\n",
          progname);
  fputs("   -sm          Skip messages\n"
        "   -sn          Skip nouns\n"
        "   -so          Skip objects\n"
        "   -sr          Skip rooms\n"
        "   -sv          Skip verbs\n"
        "   -v           Verbose output\n",
        stderr);
  exit(-1);
}

void setskip(const char *progname, char c) {
  // isupper and tolower need a value that fits an unsigned char, so a negative char is converted
  // first; 'A' then becomes 'a' and sets skipadverbs.
  unsigned char u = static_cast<unsigned char>(c);
  if (isupper(u)) u = static_cast<unsigned char>(tolower(u));
  for (const skip_letter &s : skip_letters) {
    if (u != 0 && s.letter == static_cast<char>(u)) {
      *s.flag = 1;
      return;
    }
  }
  syntax(progname);
}

bool scan_arguments(int argc, char **argv) {
  // With argc 0, argv[0] is a null pointer, so the usage text needs a name from here.
  const char *progname = argc > 0 ? argv[0] : "varnox";
  bool options_ended = false;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (strcmp(arg, "--") == 0) {  // never a path, even after the first
      options_ended = true;
      continue;
    }
    if (arg[0] == '-' && !options_ended) {
      unsigned char u = static_cast<unsigned char>(arg[1]);
      char letter = static_cast<char>(isupper(u) ? tolower(u) : u);
      const option_letter *found = nullptr;
      for (const option_letter &o : option_letters)
        if (arg[1] != 0 && o.letter == letter) found = &o;
      // syntax does not return, so found is set below. A lone "-" ends here too, as its second
      // character is the terminating zero.
      if (found == nullptr) syntax(progname);
      if (!found->handle(progname, arg)) return false;
      continue;
    }
    // Later paths are ignored rather than refused: the first one stays.
    if (snafile == nullptr) snafile = arg;
  }
  if (snafile == nullptr) syntax(progname);
  return true;
}

// Has to follow the scan: an -o may come before the path, while snafile is still null.
void claim_outputs() { outputs.claim(snafile); }
