// The memory image, the machines' descriptors and the image readers.
#include <cstdint>

#include "image/image.h"

uint8_t sysram[65536];
const platform_info *pfa = nullptr;

const uint8_t punc_magic[8] = {0x00, ' ', '.', ',', '-', '!', '?', ':'};

//                          type magic   nouns   adverbs objects rooms   hpcs    lcs     lpcs    msgs    gfx     tokens  start   verbs   min
const platform_info Spectrum = {0, 0xA1E5, 0xA51F, 0xA521, 0xA523, 0xA525, 0xA527, 0xA529, 0xA52B, 0xA52D, 0xA52F, 0xA531, 0xA54D, 0xA54F, 0x4000};
const platform_info C64 = {1, 0x7EBF, 0x0002, 0x0004, 0x0006, 0x0008, 0x000A, 0x000C, 0x000E, 0x0010, 0x0012, 0x0014, 0xA54D, 0x0856, 0x0000};
const platform_info CPC = {2, 0x210C, 0x4000, 0x4002, 0x4004, 0x4006, 0x4008, 0x400A, 0x400C, 0x400E, 0x4012, 0x4014, 0x4018, 0x4100, 0x0000};

void check_magic() {
  for (uint16_t i = 0; i < 8; i++) {
    if (peek1(static_cast<uint16_t>(pfa->magic_addr + i)) != punc_magic[i])
      fatal("Cannot identify this snapshot as a GAC adventure.\n");
  }
}
