/*
 * Clears sysram before copying the image's loaded range, so that nothing of an earlier game
 * remains, and points pfa at the matching machine.
 */
#include "loaded.h"

#include <cstring>

#include "image/image.h"

namespace gac {

void load(const image &g) {
  memset(sysram, 0, sizeof sysram);
  const platform_info *machines[] = {&Spectrum, &C64, &CPC};  // in gac::machine's order
  const load_geometry &geometry = geometry_of(machines[static_cast<int>(g.kind())]);
  pfa = geometry.machine;
  for (unsigned a = geometry.mem_base; a < geometry.mem_base + unsigned{geometry.mem_size}; a++)
    sysram[a] = g.at(static_cast<uint16_t>(a));
}

}  // namespace gac
