// -o files and the final flush: see image/output.h.
#include "image/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "image/image.h"

FILE *open_output(const char *name) {
  int fd = open(name, O_WRONLY | O_CREAT, 0666);
  FILE *f = fd < 0 ? nullptr : fdopen(fd, "w");
  if (f == nullptr) {
    int err = errno;
    if (fd >= 0) close(fd);
    errno = err;
    perror(name);
  }
  return f;
}

void empty_output_unless_snapshot(FILE *f, const char *name, const char *snapshot_path) {
  struct stat out, in;
  if (fstat(fileno(f), &out) == 0 && stat(snapshot_path, &in) == 0 && out.st_dev == in.st_dev &&
      out.st_ino == in.st_ino)
    fatal("%s: Not overwritten: it is the snapshot being listed.\n", name);
  // Emptying a file that cannot be emptied (a terminal, a pipe) is no fault:
  // what is written to it is all it will show.
  if (ftruncate(fileno(f), 0) != 0) errno = 0;
}

void finish_output(FILE *f, const char *name) {
  // Nothing after loading sets errno but a failed write, so an earlier
  // failure's cause is still there when the final flush has nothing to redo.
  int err = errno;
  bool failed = false;
  if (fflush(f) != 0) {
    failed = true;
    err = errno;
  } else if (ferror(f)) {
    failed = true;
  }
  if (f != stdout && fclose(f) != 0 && !failed) {
    failed = true;
    err = errno;
  }
  if (failed)
    fatal("%s: %s\n", name != nullptr ? name : "standard output", strerror(err != 0 ? err : EIO));
}
