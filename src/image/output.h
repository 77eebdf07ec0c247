// Output files named on a command line with -o, handled so that one slip of
// the keyboard cannot destroy the snapshot being read: a file is opened
// without emptying it, refused if it is the snapshot itself, and emptied only
// then. And the final check that the whole output was written.
#pragma once

#include <cstdio>

// Opens the named file for writing, creating it if it is missing but leaving
// what it holds. Reports a failure in the system's usual form ("name:
// description") and returns null.
FILE *open_output(const char *name);

// Ends the process with status -1 and "NAME: Not overwritten: it is the
// snapshot being listed." when the open file is the snapshot at
// snapshot_path (the same device and inode, so a hard link counts too);
// otherwise empties it.
void empty_output_unless_snapshot(FILE *f, const char *name, const char *snapshot_path);

// Flushes and closes the output (standard output is flushed only); a write
// that failed on the way or fails now ends the process with status -1 and
// "NAME: description", NAME being "standard output" when name is null.
void finish_output(FILE *f, const char *name);
