// Diagnostics: every message the program writes to standard error passes here.
#include "image/image.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

// Must not return: load_snapshot and detect_type, for instance, rely on it to stop them before
// they use what failed the check.
void fatal(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
  exit(-1);
}

// Unlike fatal, returns, so setup_vice carries on after it.
void warn(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
}

void warn_cut_short(const char *snapshot, const char *section) {
  warn("%s: %s cut short: the game's tables run on past what its memory can hold.\n", snapshot,
       section);
}

// Call before anything else can change errno, from which perror takes the cause.
void fatal_open(const char *name) {
  perror(name);
  exit(-1);
}
