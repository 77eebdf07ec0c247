// varnox-map's command line: [-o FILE] SNAPSHOT, --help and --version.
#pragma once

#include "image/output_files.h"

// Reads the arguments and returns the snapshot's path. Opens each -o file
// (without emptying it) into `outputs`. --help writes the usage to standard
// output and --version the version, and both end the run with status 0; a
// usage error writes the usage to standard error and ends it with status 2;
// an -o file that cannot be opened is reported and ends it with status -1.
const char *read_command_line(int argc, char **argv, output_files &outputs);
