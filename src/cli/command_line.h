// A companion's command line, read from its options' table. Internal to the
// command-line subsystem.
#pragma once

#include "cli/cli.h"

// What the command line named: the snapshot, and the -o files (opened, not
// yet emptied). Each of the companion's own options has set its flag or value.
struct command_line {
  const char *snapshot = nullptr;
  const char *operand = nullptr;  // after the snapshot, for a companion that takes one
  output_files outputs;
};

// Reads the arguments. --help writes the usage text to standard output and
// --version the version, and both end the run with status 0; a usage error
// ends it with status 2 (see run_companion); an -o file that cannot be
// opened is reported and ends it with status -1.
void read_command_line(const companion &c, int argc, char **argv, command_line &line);
