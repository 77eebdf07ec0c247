// The command line's own entry points, for the run sequence and its tests.
#pragma once

#include <cstdio>

extern const char *snafile;  // the snapshot path: the first non-option argument
extern const char *outname;  // the -o file's name, or null for standard output

// Scans the argument vector, setting the flags, `outfile` and `snafile`. Shows
// the usage text (and ends the process) on a bad option or a missing path;
// returns false, after reporting it, when an -o file cannot be opened.
bool scan_arguments(int argc, char **argv);

// Once the scan has succeeded: refuses to go on if an -o file is the snapshot
// itself, and otherwise empties every -o file (see output_files).
void claim_outputs();

// Sets the skip flag that the letter names, in either case, or shows the
// usage text.
void setskip(const char *progname, char c);

// Writes the usage text to standard error and ends the process with status -1.
[[noreturn]] void syntax(const char *progname);
