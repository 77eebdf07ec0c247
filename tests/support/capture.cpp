#include "capture.h"

#include <cstdio>
#include <cstring>

#include "image/image.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

namespace gac {

void load(const image &g) {
  memset(sysram, 0, sizeof sysram);
  const platform_info *machines[] = {&Spectrum, &C64, &CPC};  // in gac::machine's order
  const load_geometry &geometry = geometry_of(machines[static_cast<int>(g.kind())]);
  pfa = geometry.machine;
  for (unsigned a = geometry.mem_base; a < geometry.mem_base + unsigned{geometry.mem_size}; a++)
    sysram[a] = g.at(static_cast<uint16_t>(a));
}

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
