// Writes the snapshot that bench/draw draws beside full.sna: a CPC game whose
// memory is filled with pictures, each a scene of random lines, outlines,
// ellipses and fills over one of five layers that it CALLs, as a real game
// builds its rooms' pictures.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game.h"

namespace {

// The same pseudo-random numbers on every build, so every build writes the
// same file.
struct lcg {
  uint32_t s;
  int next(int n) {
    s = s * 1103515245u + 12345u;
    return static_cast<int>((s >> 16) % static_cast<uint32_t>(n));
  }
  int between(int lo, int hi) { return lo + next(hi - lo + 1); }
};

std::string point(lcg &r) { return std::to_string(r.next(128)) + " " + std::to_string(r.next(128)); }

// `count` pictures of about `instructions` instructions each; pictures 1 to 5
// are the layers, each of the others CALLs one of them.
gac::image cpc_pictures(int count, int instructions, uint32_t seed) {
  gac::image g(gac::machine::cpc);
  g.dictionary({"A"});
  g.rooms({{1, 6, {}, "A"}});
  g.start_room(1);
  lcg r{seed};
  std::vector<gac::picture> pictures;
  for (int n = 1; n <= count; n++) {
    std::string code;
    if (n > 5) code += "CALL " + std::to_string(r.between(1, 5)) + " ";
    for (int i = 0; i < instructions; i++) {
      switch (r.next(8)) {
        case 0: case 1: case 2: code += "LINE " + point(r) + " " + point(r) + " "; break;
        case 3: code += "RECT " + point(r) + " " + point(r) + " "; break;
        case 4: code += "ELLIPSE " + point(r) + " " + point(r) + " "; break;
        case 5: code += "INK " + std::to_string(r.next(4)) + " "; break;
        case 6: code += "SHADE " + std::to_string(r.next(256)) + " " + std::to_string(r.next(256)) + " "; break;
        case 7: code += "FILL " + point(r) + " "; break;
      }
    }
    gac::bytes palette;
    for (int i = 0; i < 8; i++) palette.push_back(static_cast<uint8_t>(r.next(27)));
    pictures.push_back({n, code, palette});
  }
  g.pictures(pictures);
  return g;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  std::filesystem::create_directories(dir);
  // as much of the CPC's memory as the builder's other tables leave: 150
  // pictures of 40 instructions, about 170 bytes each
  cpc_pictures(150, 40, 1986).write(dir + "/pictures-cpc.sna");
  return 0;
}
