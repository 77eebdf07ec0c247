// The standard descriptors, and running out of memory.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "cli/cli.h"
#include "image/image.h"

void standard_streams() {
  // open() takes the lowest free descriptor, so in this order each one that
  // is closed gets /dev/null.
  for (int fd = 0; fd <= 2; fd++) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    int got = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    // Nothing can be reported without a standard error to report it on.
    if (got != fd) _exit(-1);
  }
}

namespace {

const char *program_name = "varnox";

}  // namespace

void out_of_memory() { fatal("%s: %s\n", program_name, strerror(ENOMEM)); }

void report_out_of_memory(const char *program) {
  program_name = program;
  std::set_new_handler(out_of_memory);
}
