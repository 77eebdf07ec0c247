// The files a program's -o options name. Each is opened when its option is
// read, created if it is missing but not emptied, so that a slip of the
// keyboard that names the snapshot itself cannot destroy it. Only once the
// whole command line has been read, and the snapshot is known to be none of
// them, are they emptied.
#pragma once

#include <cstdio>
#include <vector>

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

// Flushes and closes a program's output (standard output is flushed only);
// a write that failed on the way or fails now ends the run with status -1
// and "NAME: description", NAME being "standard output" when name is null.
void finish_output(FILE *f, const char *name);
