// A companion's run, the same for every one: the command line, the -o files,
// the snapshot loaded and checked, then the companion's writer into an
// output on which the first failed write ends the run.
#include <stdio_ext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <new>

#include "cli/command_line.h"
#include "image/image.h"
#include "world/world.h"

namespace {

// The output as the writer sees it: a stream whose bytes reach the file or
// standard output through write_out below, so that the first write the
// system refuses ends the run then and there, with what is written so far,
// rather than after the rest of the output has been made for nothing.
struct checked_output {
  FILE *file;  // the -o file, or standard output
  const char *name;
  // Set once a write has failed: the end of the run then flushes the stream
  // once more, and what it still holds is dropped.
  bool failed = false;
};

ssize_t write_out(void *cookie, const char *data, size_t size) {
  checked_output &o = *static_cast<checked_output *>(cookie);
  if (o.failed) return static_cast<ssize_t>(size);
  int fd = fileno(o.file);
  for (size_t done = 0; done < size;) {
    ssize_t n = write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      o.failed = true;
      write_failed(o.name, n < 0 ? errno : EIO);
    }
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(size);
}

// Closing the output closes the -o file; standard output and error are left open.
int close_out(void *cookie) {
  const checked_output &o = *static_cast<const checked_output *>(cookie);
  return o.file == stdout || o.file == stderr ? 0 : fclose(o.file);
}

FILE *checked(checked_output &o) {
  FILE *f = fopencookie(&o, "w", {nullptr, write_out, nullptr, close_out});
  if (f == nullptr) write_failed(o.name, errno);
  // Room for many lines a write: a printout or a map is made of short pieces,
  // many of them a character at a time, and one thread makes them all, so the
  // stream takes no lock for each.
  setvbuf(f, nullptr, _IOFBF, 64 << 10);
  __fsetlocking(f, FSETLOCKING_BYCALLER);
  return f;
}

}  // namespace

FILE *checked_stream(FILE *file, const char *name) {
  // The streams last as long as the run, and are flushed after every
  // destructor at its exit, so their state is never freed.
  static std::deque<checked_output> &kept = *new std::deque<checked_output>;
  kept.push_back({file, name});
  return checked(kept.back());
}

int run_companion(const companion &c, int argc, char **argv) {
  standard_streams();
  report_out_of_memory(c.name);
  command_line line;
  read_command_line(c, argc, argv, line);
  line.outputs.claim(line.snapshot);
  checked_output target{line.outputs.last() != nullptr ? line.outputs.last() : stdout,
                        line.outputs.last_name()};
  bool terminal = isatty(fileno(target.file)) != 0;
  load_snapshot(line.snapshot);
  check_magic();
  remember_lookups(true);  // the image stays as loaded from here on
  FILE *out = checked(target);
  errno = 0;  // from here on only a failed write sets it
  try {
    c.write({out, terminal, line.snapshot, target.name, line.operand});
  } catch (const std::bad_alloc &) {
    // An allocation that fails without the new-handler's help (an array of
    // a size no allocation can have) is the same failure.
    out_of_memory();
  }
  finish_output(out, target.name);
  return 0;
}
