// Readers of the Spectrum snapshot formats that keep memory as 16 KB pages,
// .z80 and .szx. Each takes the whole file's bytes and fills the 48K memory
// map, addresses 0x4000 to 0xFFFF, from the pages that were paged in at
// 0x4000, 0x8000 and 0xC000 when the snapshot was taken: on a 48K machine its
// three RAM pages; on a 128K one page 5, page 2 and the page chosen by the
// last write to port 0x7FFD (or, on a +2A or +3 in an all-RAM configuration,
// the pages that configuration puts there).
//
// Each returns nullptr once ram[0] to ram[0xBFFF] hold addresses 0x4000 to
// 0xFFFF, or else a short description of what is wrong with the file (a
// string that lives for the whole run), in which case ram may hold part of
// the memory. Neither reads outside data[0] to data[size - 1] or writes
// outside ram, and each takes time bounded by the file's size.
#pragma once

#include <cstddef>
#include <cstdint>

const char *z80_memory(const uint8_t *data, size_t size, uint8_t ram[0xC000]);
const char *szx_memory(const uint8_t *data, size_t size, uint8_t ram[0xC000]);
