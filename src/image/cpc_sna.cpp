// Amstrad CPC snapshot ("MV - SNA"): a 256-byte header, then memory from
// address 0. GAC's tables lie between 0x1B00 and 0xBFFF.
#include "image/formats.h"
#include "image/image.h"

void setup_cpc(FILE *) {
  pfa = &CPC;
  seekpos = 0x1C00;  // file offset of address 0x1B00
  mem_base = 0x1B00;
  mem_size = 0xA500;
}
