// The run: the listing's output stream, the option flags every section reads,
// and the one channel through which fatal errors and warnings leave.
#pragma once

#include <cstdio>

extern FILE *outfile;   // where every section writes; standard output unless -o
extern int verbose;     // -v: annotate numbers with what they name

extern int skipadverbs, skipbeg, skiplcs, skipfont, skipgfx, skiphpcs;
extern int skiplpcs, skipmsgs, skipnouns, skipobjs, skiprooms, skipverbs;

// Writes the printf-formatted message to standard error and ends the process
// with status -1.
[[noreturn]] void fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Writes the printf-formatted message to standard error; the run goes on.
void warn(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Reports a file that could not be opened in the system's usual form
// ("name: description") and ends the process with status -1.
[[noreturn]] void fatal_open(const char *name);

// The whole program: scans the arguments, loads the snapshot and lists it.
int run(int argc, char **argv);
