// Turns a listing fuzzer input into the three snapshot files it stands for,
// so that a finding can be replayed, timed and measured with the real binary:
//   snapshots_of INPUT PREFIX  writes PREFIX.spectrum.sna, .c64.sna, .cpc.sna
#include <cstdio>
#include <string>
#include <vector>

#include "chunks.h"
#include "game.h"

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s INPUT PREFIX\n", argv[0]);
    return 2;
  }
  FILE *in = fopen(argv[1], "rb");
  if (in == nullptr) {
    perror(argv[1]);
    return 1;
  }
  std::vector<uint8_t> data;
  for (int c; (c = getc(in)) != EOF;) data.push_back(static_cast<uint8_t>(c));
  fclose(in);
  struct {
    const platform_info *descriptor;
    const char *name;
    gac::bytes (*file)(const std::array<uint8_t, 65536> &);
  } const machines[] = {{&Spectrum, "spectrum", gac::spectrum_file},
                        {&C64, "c64", [](const std::array<uint8_t, 65536> &m) { return gac::vice_file(m); }},
                        {&CPC, "cpc", gac::cpc_file}};
  static fuzz::memory image;
  for (const auto &m : machines) {
    fuzz::game_image(*m.descriptor, data.data(), data.size(), image);
    gac::bytes file = m.file(image);
    std::string path = std::string(argv[2]) + "." + m.name + ".sna";
    FILE *out = fopen(path.c_str(), "wb");
    if (out == nullptr || fwrite(file.data(), 1, file.size(), out) != file.size() || fclose(out) != 0) {
      perror(path.c_str());
      return 1;
    }
  }
  return 0;
}
