// Writes Spectrum .z80 and .szx snapshot files for the tests: whole files of
// a 48K memory image, and the pieces (headers, memory blocks, chunks) from
// which a test builds a 128K machine's file or a damaged one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game.h"

namespace gac {

constexpr size_t page_bytes = 0x4000;

// 16 KB of memory from an image, from the given address on.
bytes page_of(const std::array<uint8_t, 65536> &mem, uint16_t from);

// .z80 compression as writers do it: a run of five or more equal bytes, or
// of two or more ED bytes, becomes ED ED n v (n up to 255); the byte after a
// lone ED is written as it is.
bytes z80_compress(const bytes &memory);

struct z80_header {
  int version = 3;         // 1, 2 or 3
  int extra_length = -1;   // versions 2 and 3: the further header's length;
                           // -1 for the version's own (23, or 54 for version 3)
  uint8_t machine = 0;     // byte 34: 0 is a 48K in every version
  uint8_t last_7ffd = 0;   // byte 35
  uint8_t flags = 0;       // byte 37 (bit 7: the machine is modified)
  uint8_t last_1ffd = 0;   // byte 86, in a further header of 55 bytes
  bool compressed = true;  // version 1: bit 5 of byte 12
};
// The header, PC included: non-zero in version 1, zero otherwise (the
// further header holds it).
bytes z80_head(const z80_header &h);
// A memory block of versions 2 and 3: 16 KB compressed, or stored as they
// are with the length 0xFFFF.
bytes z80_block(int page, const bytes &memory, bool compressed);
// A block with a length and contents of the test's choosing.
bytes z80_raw_block(uint16_t length, int page, const bytes &contents);
// A whole .z80 file of the image's 0x4000 to 0xFFFF as a 48K machine holds
// it: version 1 as one run (with its end marker when compressed), versions 2
// and 3 as pages 8, 4 and 5.
bytes z80_file(const std::array<uint8_t, 65536> &mem, int version, bool compressed);

// The .szx header ("ZXST", version 1.4) for a machine byte (1 is a 48K,
// 2 a 128K, 5 a +3).
bytes szx_head(uint8_t machine);
bytes szx_chunk(const std::string &name, const bytes &body);
// A RAMP chunk of a 16 KB page, zlib-compressed or stored as it is.
bytes szx_ramp(int page, const bytes &memory, bool compressed);
// An SPCR chunk with the last writes to ports 0x7FFD and 0x1FFD.
bytes szx_spcr(uint8_t last_7ffd, uint8_t last_1ffd);
// The zlib stream of some bytes.
bytes zlib_stream(const bytes &b);
// A whole .szx file of the image's 0x4000 to 0xFFFF as a 48K machine holds
// it: RAM pages 5, 2 and 0, with an SPCR chunk.
bytes szx_file(const std::array<uint8_t, 65536> &mem, bool compressed);

// Joins pieces of a file.
bytes joined(std::initializer_list<bytes> pieces);

}  // namespace gac
