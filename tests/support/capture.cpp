/*
 * Points the global outfile at a memory stream while a callback runs, then puts it back and
 * returns the text.
 */
#include "capture.h"

#include <cstdio>

#include "image/image.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

namespace gac {

std::string capture(const std::function<void()> &fn) {
  char *buf = nullptr;
  size_t size = 0;
  FILE *mem = open_memstream(&buf, &size);
  FILE *saved = outfile;
  outfile = mem;
  fn();
  flush_listing();
  outfile = saved;
  fclose(mem);
  // The buffer and size are final only once fclose has run.
  std::string s(buf, size);
  free(buf);
  return s;
}

std::string capture(bool verbose_mode, const std::function<void()> &fn) {
  int saved = verbose;
  verbose = verbose_mode ? 1 : 0;
  std::string s = capture(fn);
  verbose = saved;
  return s;
}

}  // namespace gac
