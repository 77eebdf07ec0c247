// ZX Spectrum 48K snapshot (.sna): a 27-byte header, then memory from 0x4000.
// The screen (0x4000 to 0x5BFF) is skipped; the rest of memory is loaded.
#include "image/formats.h"
#include "image/image.h"

void setup_spectrum(FILE *) {
  pfa = &Spectrum;
  seekpos = 0x1C1B;  // file offset of address 0x5C00
  mem_base = 0x5C00;
  mem_size = 0xA400;
}
