// What every program's command line shares: the -o files, which are emptied
// only once the snapshot is known; the output's checks, so that a failed
// write ends the run; the standard streams; and, for the companions, one
// command line made from a table of options and one start-up sequence.
#pragma once

#include <cstdio>
#include <span>
#include <vector>

struct stat;

// The files a program's -o options name. Each is opened when its option is
// read, created if it is missing but not emptied, so that a slip of the
// keyboard that names the snapshot itself cannot destroy it. Only once the
// whole command line has been read, and the snapshot is known to be none of
// them, are they emptied.
class output_files {
 public:
  // Opens the file for writing, creating it if it is missing and leaving what
  // it holds. If it cannot be opened, reports that in the system's usual form
  // ("name: description") and returns false.
  bool open(const char *name);

  // Once the command line has been read in full and named the snapshot: if
  // any of the files is the snapshot itself (the same file under whatever
  // name, a hard or symbolic link included), reports
  // "NAME: Not overwritten: it is the snapshot being listed." and ends the run
  // with status -1, every file as it was. Otherwise empties every file and
  // closes all but the last one named, which is where the output goes.
  void claim(const char *snapshot);

  // The last file named, and its name as given; null when there is none.
  FILE *last() const { return files.empty() ? nullptr : files.back().stream; }
  const char *last_name() const { return files.empty() ? nullptr : files.back().name; }

 private:
  struct named_file {
    const char *name;
    FILE *stream;
  };
  std::vector<named_file> files;
};

// Whether two files' status is that of one file, under whatever names or
// hard links: the test that keeps -o, and varnox-play's SAVE, from writing
// over the snapshot.
bool same_file(const struct stat &a, const struct stat &b);

// A write to the output that failed: reports "NAME: description" (NAME being
// "standard output" when name is null) and ends the run with status -1.
[[noreturn]] void write_failed(const char *name, int err);

// Flushes and closes a program's output (standard output is flushed only);
// a write that failed on the way or fails now ends the run as write_failed
// does.
void finish_output(FILE *f, const char *name);

// Opens /dev/null on each of descriptors 0 to 2 that is closed, so that a
// file the run opens can never take the place of standard output or standard
// error (a program started with 2>&- would write its messages into its -o
// file). Called first thing by every program.
void standard_streams();

// From here on, running out of memory anywhere is reported as
// "PROGRAM: Cannot allocate memory" and ends the run with status -1.
void report_out_of_memory(const char *program);
// That report, for an allocation that failed without calling the
// new-handler.
[[noreturn]] void out_of_memory();

// An option of a companion's own: a flag, or one that takes a value (given
// as the next argument, or attached: -xVALUE for a one-letter option,
// --name=VALUE for a long one).
struct cli_option {
  const char *name;      // "--flat"
  const char *argument;  // what the value is called in the usage text; null for a flag
  const char *needs;     // what a missing value is, for the message: "a file name"
  const char *help;      // the option's line in the usage text
  bool *flag;            // set when a flag is given
  const char **value;    // set to a value-taking option's value
  // A value that is a whole number from low to high: read into *number as
  // the command line is read, and a usage error otherwise
  // ("--width takes a number from 10 to 1000, not 'abc'").
  unsigned long *number = nullptr;
  unsigned long low = 0, high = 0;
};

// What a companion's writer is handed once the snapshot is loaded and checked.
struct companion_output {
  FILE *stream;          // where its output goes; a failed write there ends the run
  bool terminal;         // the output is a terminal
  const char *snapshot;  // the snapshot's path, for messages
  const char *name;      // the -o file's name as given; null for standard output
  const char *operand;   // what followed the snapshot, for a companion that takes it; or null
};

// A stream whose bytes reach file's descriptor through checks of their own,
// fully buffered: the first write the system refuses ends the run as
// write_failed does, naming `name`. For an output beside the program's own
// (varnox-play's trace on standard error).
FILE *checked_stream(FILE *file, const char *name);

// Whether `text` is a whole number from low to high, in decimal digits alone
// (no sign, no space); if so, n is set to it. How a companion reads a number
// on its command line, an option's value or what follows the snapshot.
bool whole_number(const char *text, unsigned long low, unsigned long high, unsigned long &n);

// A companion program: its name, what it does, its own options and its writer.
struct companion {
  const char *name;      // "varnox-print": in the usage, messages and version
  const char *summary;   // the usage text's lines after the synopsis, each ended by "\n"
  std::span<const cli_option> options;
  void (*write)(const companion_output &out);
  const char *epilogue;  // lines after the options' lines, or null
  // What may follow the snapshot, as the usage text names it ("N"), for a
  // companion that takes one more argument; null for none.
  const char *operand = nullptr;
  // Checks the options and the operand together once the command line has
  // been read, before any -o file is emptied: returns what is wrong, for a
  // usage error, or null.
  const char *(*check)(const char *operand) = nullptr;
};

// The companion's whole run: the command line (its own options, and -o FILE
// or -oFILE, --help, --version and --, which every companion has), the -o
// files claimed, the snapshot loaded and checked, the writer called, and the
// output finished. A usage error names what was wrong
// ("PROGRAM: unknown option '--x'"), then says "Try 'PROGRAM --help'.", and
// ends the run with status 2. Returns the program's exit status.
int run_companion(const companion &c, int argc, char **argv);
