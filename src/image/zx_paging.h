// How the Spectrum models page their RAM into the 48K memory map, and the
// gathering of a snapshot's pages into that map. Shared by the .z80 and .szx
// readers; internal to the image subsystem.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

constexpr size_t page_size = 0x4000;

// How a model decides which RAM page stands at 0x4000, 0x8000 and 0xC000.
enum class spectrum_memory {
  fixed_48k,  // 48K: always the same three pages
  paged_128k, // 128K, +2, Pentagon: page 5, page 2, and port 0x7FFD's choice
  paged_plus3 // +2A, +3: as the 128K, or an all-RAM configuration of port 0x1FFD
};

// The RAM pages at 0x4000, 0x8000 and 0xC000, numbered as the 128K numbers
// them (a 48K machine's are pages 5, 2 and 0), after the given last writes to
// ports 0x7FFD and 0x1FFD.
struct paged_in {
  int page[3];
};
paged_in pages_paged_in(spectrum_memory model, uint8_t last_7ffd, uint8_t last_1ffd);

// The 48K map being filled from a snapshot's pages, in whatever order the
// file holds them. A page may stand at two addresses (a 128K machine with
// page 5 or 2 also paged in at 0xC000), but a file holds each page once.
class memory_map {
 public:
  // `wanted` names the page that belongs at 0x4000, 0x8000 and 0xC000, in
  // the file's own numbering.
  memory_map(uint8_t *ram, const int wanted[3]);
  // Puts a page's 16 KB wherever that page belongs; a page that belongs
  // nowhere is dropped. False, and nothing stored, for a page (0 to 255)
  // that the file has already held, whether the map took it or not: two
  // copies of a page are damage, and neither is the machine's.
  [[nodiscard]] bool store(int page, const uint8_t *bytes);
  // The first of 0x4000, 0x8000, 0xC000 whose page has not been stored, as
  // 0 to 2; -1 once all three have been.
  int first_missing() const;

 private:
  uint8_t *ram_;
  int wanted_[3];
  bool stored_[3] = {false, false, false};
  std::bitset<256> held_;  // by the file's page number, a byte in both formats
};
