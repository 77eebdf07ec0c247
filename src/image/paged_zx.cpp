// Loading a Spectrum snapshot whose memory is kept in 16 KB pages (.z80,
// .szx): the format's reader turns the file's pages into the 48K memory map,
// and the image takes from it what a .sna load takes, 0x5C00 to 0xFFFF,
// under the Spectrum descriptor. No run of the file is copied as it stands,
// so the load geometry's file offset is 0.
#include <cstring>

#include "image/formats.h"
#include "image/zx_snapshots.h"

namespace {

uint8_t ram_48k[0xC000];  // addresses 0x4000 to 0xFFFF

void load_paged(const snapshot_file &f, const char *(*read)(const uint8_t *, size_t, uint8_t *)) {
  if (const char *wrong = read(f.data, f.size, ram_48k)) fatal("%s: %s\n", f.path, wrong);
  use_geometry(spectrum_sna);
  seekpos = 0;
  memcpy(sysram + mem_base, ram_48k + (mem_base - 0x4000), mem_size);
}

}  // namespace

void load_z80(const snapshot_file &f) { load_paged(f, z80_memory); }
void load_szx(const snapshot_file &f) { load_paged(f, szx_memory); }
