// The run: the listing's output stream, the option flags every section reads,
// and the sections in their order.
#pragma once

#include <cstdio>

extern FILE *outfile;   // where every section writes; standard output unless -o
// Whether outfile is a terminal, as the run finds once before listing: the
// control characters of the game's text are then written in caret notation.
extern bool on_terminal;
extern int verbose;     // -v: annotate numbers with what they name

extern int skipadverbs, skipbeg, skiplcs, skipfont, skipgfx, skiphpcs;
extern int skiplpcs, skipmsgs, skipnouns, skipobjs, skiprooms, skipverbs;

// -s<letter>: which section each letter skips.
struct skip_letter {
  char letter;
  int *flag;
};
extern const skip_letter skip_letters[12];

// The listing's sections, in the order they are written.
struct section {
  const char *name;  // as the warning of a section cut at its bound names it
  void (*list)();
  const int *skip;
  bool (*applies)();  // null: every machine
};
extern const section sections[12];

// Lists one section, cut at its bound (section_bound, image.h) with "..." and a
// warning that names the snapshot and the section.
void list_section(const section &s);

// The whole program: scans the arguments, loads the snapshot and lists it.
int run(int argc, char **argv);
