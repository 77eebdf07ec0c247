// VICE Commodore 64 snapshot: the memory, from address 0, begins 26 bytes
// after the name of the "C64MEM" module, which is looked for in the file's
// first 256 bytes.
#include <cstring>

#include "image/formats.h"

// The module sits at offset 90 in a file written by VICE itself, so its
// memory at 116; image byte 0xFFFF is never loaded.
const load_geometry vice_c64 = {&C64, 116, 0, 0xFFFF};

void setup_vice(const snapshot_file &f) {
  unsigned char header[256] = {};
  if (f.size < sizeof header)
    warn("Warning: Failed to read C64 snapshot header\n");
  memcpy(header, f.data, f.size < sizeof header ? f.size : sizeof header);
  use_geometry(vice_c64);
  for (int i = 0; i < 250; i++) {
    if (memcmp(header + i, "C64MEM", 6) == 0) {
      seekpos = static_cast<uint16_t>(i + 26);
      return;
    }
  }
}
