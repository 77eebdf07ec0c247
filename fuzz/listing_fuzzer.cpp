// Fuzzes every listing section, plain and verbose, on the three machines.
// For each machine the input becomes a game image (see chunks.h), of which
// the range the machine's snapshot loads is copied into the program's image
// as loading would; the whole listing is then written to a sink. The verbose
// listing is written twice, with look-ups remembered as a run does and with
// every look-up walked afresh, and the two must be byte for byte the same.
#include <cstdlib>
#include <cstring>

#include "chunks.h"
#include "harness.h"
#include "image/image.h"

namespace {

const load_geometry *const machines[] = {&spectrum_sna, &vice_c64, &cpc_sna};

fuzz::memory image;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  for (const load_geometry *m : machines) {
    fuzz::game_image(*m->machine, data, size, image);
    fuzz::reset_globals();
    pfa = m->machine;
    memcpy(sysram + m->mem_base, image.data() + m->mem_base, m->mem_size);
    check_magic();
    fuzz::list_all(false);
    if (fuzz::list_all(true, true) != fuzz::list_all(true, false)) abort();
  }
  return 0;
}
