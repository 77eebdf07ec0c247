// VICE Commodore 64 snapshot: the memory, from address 0, begins 26 bytes
// after the name of the "C64MEM" module, which is looked for in the file's
// first 256 bytes.
#include <cstring>

#include "image/formats.h"
#include "image/image.h"
#include "varnox/varnox.h"

void setup_vice(FILE *f) {
  unsigned char header[256] = {};
  fseek(f, 0, SEEK_SET);
  if (fread(header, 1, sizeof header, f) < sizeof header)
    warn("Warning: Failed to read C64 snapshot header\n");
  pfa = &C64;
  seekpos = 116;  // where the module sits in a file written by VICE itself
  mem_base = 0;
  mem_size = 0xFFFF;
  for (int i = 0; i < 250; i++) {
    if (memcmp(header + i, "C64MEM", 6) == 0) {
      seekpos = static_cast<uint16_t>(i + 26);
      return;
    }
  }
}
