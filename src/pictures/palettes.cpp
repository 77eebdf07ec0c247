// The machines' colours, from their documented standard tables.
#include "pictures/pictures.h"

namespace {

// The CPC's 27 firmware colours: colour = 9 x green + 3 x red + blue, each
// of the three at none, half or full intensity (the firmware guide's table,
// half taken as 0x80).
std::vector<rgb> cpc_colours() {
  std::vector<rgb> c;
  constexpr uint8_t level[3] = {0x00, 0x80, 0xFF};
  for (int n = 0; n < 27; n++) c.push_back({level[n / 3 % 3], level[n / 9], level[n % 3]});
  return c;
}

// The VIC-II's 16 colours as measured for PAL machines (Philip "Pepto"
// Timmermann's table, the one emulators show by default).
const std::vector<rgb> c64_colours = {
    {0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}, {0x68, 0x37, 0x2B}, {0x70, 0xA4, 0xB2},
    {0x6F, 0x3D, 0x86}, {0x58, 0x8D, 0x43}, {0x35, 0x28, 0x79}, {0xB8, 0xC7, 0x6F},
    {0x6F, 0x4F, 0x25}, {0x43, 0x39, 0x00}, {0x9A, 0x67, 0x59}, {0x44, 0x44, 0x44},
    {0x6C, 0x6C, 0x6C}, {0x9A, 0xD2, 0x84}, {0x6C, 0x5E, 0xB5}, {0x95, 0x95, 0x95},
};

// The Spectrum's colours 0 to 7 (bit 0 blue, bit 1 red, bit 2 green) at the
// ULA's normal level, 0xD7, and then with BRIGHT, at 0xFF.
std::vector<rgb> spectrum_colours() {
  std::vector<rgb> c;
  for (uint8_t level : {uint8_t{0xD7}, uint8_t{0xFF}})
    for (int n = 0; n < 8; n++)
      c.push_back({static_cast<uint8_t>(n & 2 ? level : 0), static_cast<uint8_t>(n & 4 ? level : 0),
                   static_cast<uint8_t>(n & 1 ? level : 0)});
  return c;
}

}  // namespace

const std::vector<rgb> &machine_colours() {
  static const std::vector<rgb> spectrum = spectrum_colours(), cpc = cpc_colours();
  switch (pfa->type) {
    case 0: return spectrum;
    case 1: return c64_colours;
    default: return cpc;
  }
}
