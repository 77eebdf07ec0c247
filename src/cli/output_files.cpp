// The files named by -o: opened without being emptied, emptied once the
// snapshot is known to be none of them; and the output's final check.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/cli.h"
#include "image/image.h"

bool output_files::open(const char *name) {
  int fd = ::open(name, O_WRONLY | O_CREAT, 0666);
  FILE *stream = fd < 0 ? nullptr : fdopen(fd, "w");
  if (stream == nullptr) {
    int err = errno;
    if (fd >= 0) close(fd);
    errno = err;
    perror(name);
    return false;
  }
  files.push_back({name, stream});
  return true;
}

bool same_file(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void output_files::claim(const char *snapshot) {
  struct stat snap;
  if (stat(snapshot, &snap) == 0)
    for (const named_file &f : files) {
      struct stat st;
      if (fstat(fileno(f.stream), &st) == 0 && same_file(st, snap))
        fatal("%s: Not overwritten: it is the snapshot being listed.\n", f.name);
    }
  // Only a regular file has contents to empty: a terminal, a pipe or a device
  // such as /dev/null is written to as it is.
  for (const named_file &f : files) {
    struct stat st;
    int fd = fileno(f.stream);
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ftruncate(fd, 0) != 0)
      fatal("%s: %s\n", f.name, strerror(errno));
  }
  for (size_t i = 0; i + 1 < files.size(); i++) fclose(files[i].stream);
  if (!files.empty()) files.erase(files.begin(), files.end() - 1);
}

void write_failed(const char *name, int err) {
  fatal("%s: %s\n", name != nullptr ? name : "standard output", strerror(err != 0 ? err : EIO));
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
  if (failed) write_failed(name, err);
}
