#include "capture.h"

#include <cstdio>
#include <cstring>

#include "image/image.h"
#include "varnox/varnox.h"

namespace gac {

void load(const image &g) {
  memset(sysram, 0, sizeof sysram);
  unsigned from = 0, to = 0;
  switch (g.kind()) {
    case machine::spectrum: from = 0x5C00, to = 0x10000, pfa = &Spectrum; break;
    case machine::c64: from = 0, to = 0xFFFF, pfa = &C64; break;
    case machine::cpc: from = 0x1B00, to = 0xC000, pfa = &CPC; break;
  }
  for (unsigned a = from; a < to; a++) sysram[a] = g.at(static_cast<uint16_t>(a));
}

std::string capture(const std::function<void()> &fn) {
  char *buf = nullptr;
  size_t size = 0;
  FILE *mem = open_memstream(&buf, &size);
  FILE *saved = outfile;
  outfile = mem;
  fn();
  outfile = saved;
  fclose(mem);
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
