// Fuzzes every listing section, plain and verbose, on the three machines.
// For each machine the input becomes a game image (see chunks.h), of which
// the range the machine's snapshot loads is copied into the program's image
// as loading would; the whole listing is then written to a sink.
#include <cstring>

#include "chunks.h"
#include "harness.h"
#include "image/image.h"

namespace {

struct machine {
  const platform_info *descriptor;
  unsigned from, to;  // the loaded addresses; to is one past the end
};

const machine machines[] = {
    {&Spectrum, 0x5C00, 0x10000},
    {&C64, 0x0000, 0xFFFF},
    {&CPC, 0x1B00, 0xC000},
};

fuzz::memory image;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  for (const machine &m : machines) {
    fuzz::game_image(*m.descriptor, data, size, image);
    fuzz::reset_globals();
    pfa = m.descriptor;
    memcpy(sysram + m.from, image.data() + m.from, m.to - m.from);
    check_magic();
    fuzz::list_all(false);
    fuzz::list_all(true);
  }
  return 0;
}
