// image_file SNAPSHOT OUT: the game's image as the explorer's page hands it
// to the engine for the browser: the machine's number (0 ZX Spectrum, 1 C64,
// 2 Amstrad CPC) and then the 65,536 bytes of memory, loaded by the real
// loader.
#include <cstdio>

#include "image/image.h"

int main(int argc, char **argv) {
  if (argc != 3) fatal("usage: image_file SNAPSHOT OUT\n");
  load_snapshot(argv[1]);
  check_magic();
  FILE *out = fopen(argv[2], "wb");
  if (out == nullptr) fatal_open(argv[2]);
  fputc(pfa->type, out);
  if (fwrite(sysram, 1, sizeof sysram, out) != sizeof sysram || fclose(out) != 0)
    fatal("image_file: cannot write %s\n", argv[2]);
  return 0;
}
