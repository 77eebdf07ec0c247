// Which RAM pages a Spectrum has paged in, and the gathering of a snapshot's
// pages into the 48K memory map.
#include "image/zx_paging.h"

#include <cstring>

namespace {

// The +2A and +3's all-RAM configurations, chosen by bits 1 and 2 of port
// 0x1FFD when its bit 0 is set: the pages at 0x0000, 0x4000, 0x8000, 0xC000.
const int all_ram[4][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {4, 5, 6, 3}, {4, 7, 6, 3}};

}  // namespace

paged_in pages_paged_in(spectrum_memory model, uint8_t last_7ffd, uint8_t last_1ffd) {
  if (model == spectrum_memory::fixed_48k) return {{5, 2, 0}};
  if (model == spectrum_memory::paged_plus3 && (last_1ffd & 1) != 0) {
    const int *config = all_ram[last_1ffd >> 1 & 3];
    return {{config[1], config[2], config[3]}};
  }
  return {{5, 2, last_7ffd & 7}};
}

memory_map::memory_map(uint8_t *ram, const int wanted[3]) : ram_(ram) {
  for (int i = 0; i < 3; i++) wanted_[i] = wanted[i];
}

bool memory_map::store(int page, const uint8_t *bytes) {
  if (held_.test(static_cast<size_t>(page))) return false;
  held_.set(static_cast<size_t>(page));
  for (int i = 0; i < 3; i++) {
    if (wanted_[i] != page) continue;
    memcpy(ram_ + static_cast<size_t>(i) * page_size, bytes, page_size);
    stored_[i] = true;
  }
  return true;
}

int memory_map::first_missing() const {
  for (int i = 0; i < 3; i++)
    if (!stored_[i]) return i;
  return -1;
}
