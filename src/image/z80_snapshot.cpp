// The .z80 snapshot: a 30-byte header of the Z80's registers, then memory.
//
// Version 1 (the header's PC is not zero) is a 48K machine, and its memory,
// 0x4000 to 0xFFFF, follows the header as one run, compressed if bit 5 of
// header byte 12 is set. Versions 2 and 3 (PC zero) have a further header,
// whose length at offset 30 tells the version (23: version 2; 54 or 55:
// version 3) and which names the machine (offset 34), the last write to port
// 0x7FFD (offset 35) and, in a header of 55, the last write to port 0x1FFD
// (offset 86); then come blocks of one 16 KB page each: a length (0xFFFF for
// 16 KB stored as they are), a page number and the page, compressed unless
// its length is 0xFFFF. A 48K machine's pages are numbered 8 (0x4000),
// 4 (0x8000) and 5 (0xC000); a 128K machine's RAM page n is numbered n + 3.
//
// Compressed memory stands for itself byte by byte, except that ED ED n v
// stands for n copies of v.
#include <cstring>

#include "image/zx_paging.h"
#include "image/zx_snapshots.h"

namespace {

constexpr size_t header_size = 30;
constexpr size_t memory_48k = 3 * page_size;

const char cut_short[] = "Damaged .z80 snapshot: header cut short";
const char memory_cut_short[] = "Damaged .z80 snapshot: memory cut short";
const char memory_overrun[] = "Damaged .z80 snapshot: compressed memory overruns 48K";
const char unknown_version[] = "Damaged .z80 snapshot: header length of no known version";
const char unsupported[] = "Unsupported .z80 snapshot: not a 48K or 128K Spectrum";
const char block_cut_short[] = "Damaged .z80 snapshot: memory block header cut short";
const char block_past_end[] = "Damaged .z80 snapshot: memory block runs past the end of the file";
const char page_out_of_range[] = "Damaged .z80 snapshot: page number out of range";
const char block_overrun[] = "Damaged .z80 snapshot: compressed block overruns its page";
const char block_short[] = "Damaged .z80 snapshot: compressed block does not fill its page";
const char block_inside_run[] = "Damaged .z80 snapshot: compressed block ends inside a run";
const char page_twice[] = "Damaged .z80 snapshot: two memory blocks of one page";
const char *const page_missing[3] = {
    "Damaged .z80 snapshot: no memory page for 0x4000",
    "Damaged .z80 snapshot: no memory page for 0x8000",
    "Damaged .z80 snapshot: no memory page for 0xC000",
};

// The highest page number a block may carry: 0 to 2 are ROMs, 3 to 10 a
// 128K machine's RAM, 11 a Multiface's ROM.
constexpr int last_page = 11;

// What the machine byte (header offset 34) means, which differs between
// versions 2 and 3 for the values 3 to 6. Machines not listed (SamRam,
// Scorpion, Didaktik, Timex) are not read.
struct machine {
  uint8_t code;
  bool in_v2, in_v3;
  spectrum_memory memory;
};
const machine machines[] = {
    {0, true, true, spectrum_memory::fixed_48k},     // 48K
    {1, true, true, spectrum_memory::fixed_48k},     // 48K with Interface 1
    {3, false, true, spectrum_memory::fixed_48k},    // 48K with M.G.T.
    {3, true, false, spectrum_memory::paged_128k},   // 128K
    {4, true, true, spectrum_memory::paged_128k},    // 128K (with Interface 1 in version 2)
    {5, false, true, spectrum_memory::paged_128k},   // 128K with Interface 1
    {6, false, true, spectrum_memory::paged_128k},   // 128K with M.G.T.
    {7, true, true, spectrum_memory::paged_plus3},   // +3
    {8, true, true, spectrum_memory::paged_plus3},   // +3, as some writers mark it
    {9, true, true, spectrum_memory::paged_128k},    // Pentagon 128
    {12, true, true, spectrum_memory::paged_128k},   // +2
    {13, true, true, spectrum_memory::paged_plus3},  // +2A
};

const machine *machine_of(uint8_t code, bool version2) {
  for (const machine &m : machines)
    if (m.code == code && (version2 ? m.in_v2 : m.in_v3)) return &m;
  return nullptr;
}

enum class expanded { ok, overrun, inside_run };

// Expands compressed memory from in[0..in_size) into out, counting the bytes
// written in `written`. With `until_full` it stops as soon as out_size bytes
// are written (version 1's memory is followed by an end marker and perhaps
// more); without, it takes the whole input. Never writes past out_size.
expanded expand(const uint8_t *in, size_t in_size, uint8_t *out, size_t out_size,
                bool until_full, size_t &written) {
  written = 0;
  size_t i = 0;
  while (i < in_size) {
    if (until_full && written == out_size) break;
    if (in[i] == 0xED && i + 1 < in_size && in[i + 1] == 0xED) {
      if (in_size - i < 4) return expanded::inside_run;
      size_t count = in[i + 2];
      if (count > out_size - written) return expanded::overrun;
      memset(out + written, in[i + 3], count);
      written += count;
      i += 4;
    } else {
      if (written == out_size) return expanded::overrun;
      out[written++] = in[i++];
    }
  }
  return expanded::ok;
}

uint16_t word_at(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

const char *version1(const uint8_t *data, size_t size, uint8_t *ram) {
  uint8_t flags = data[12] == 0xFF ? 1 : data[12];  // 255 stands for 1
  const uint8_t *memory = data + header_size;
  size_t left = size - header_size;
  if ((flags & 0x20) == 0) {
    if (left < memory_48k) return memory_cut_short;
    memcpy(ram, memory, memory_48k);
    return nullptr;
  }
  size_t written;
  switch (expand(memory, left, ram, memory_48k, true, written)) {
    case expanded::overrun: return memory_overrun;
    case expanded::inside_run: return memory_cut_short;
    case expanded::ok: break;
  }
  return written == memory_48k ? nullptr : memory_cut_short;
}

// The file's page numbers of the pages at 0x4000, 0x8000 and 0xC000.
void wanted_pages(const machine &m, uint8_t last_7ffd, uint8_t last_1ffd, int wanted[3]) {
  if (m.memory == spectrum_memory::fixed_48k) {
    const int pages_48k[3] = {8, 4, 5};
    for (int i = 0; i < 3; i++) wanted[i] = pages_48k[i];
    return;
  }
  paged_in ram = pages_paged_in(m.memory, last_7ffd, last_1ffd);
  for (int i = 0; i < 3; i++) wanted[i] = ram.page[i] + 3;
}

const char *versions2and3(const uint8_t *data, size_t size, uint8_t *ram) {
  if (size < header_size + 2) return cut_short;
  size_t extra = word_at(data + header_size);
  if (extra != 23 && extra != 54 && extra != 55) return unknown_version;
  size_t pos = header_size + 2 + extra;
  if (size < pos) return cut_short;
  const machine *m = machine_of(data[34], extra == 23);
  if (m == nullptr) return unsupported;
  // Bit 7 of byte 37 makes a 48K a 16K (a 128K a +2, a +3 a +2A: the same paging).
  if (m->memory == spectrum_memory::fixed_48k && (data[37] & 0x80) != 0) return unsupported;
  int wanted[3];
  wanted_pages(*m, data[35], extra == 55 ? data[86] : 0, wanted);
  memory_map map(ram, wanted);

  // Every block is read and checked, those of pages the map does not take
  // too, so that a damaged file is refused whichever page is damaged; a
  // second block of a page is damage too, as neither tells which is the
  // machine's.
  uint8_t page[page_size];
  while (pos < size) {
    if (size - pos < 3) return block_cut_short;
    size_t length = word_at(data + pos);
    int number = data[pos + 2];
    pos += 3;
    bool stored = length == 0xFFFF;
    if (stored) length = page_size;
    if (length > size - pos) return block_past_end;
    if (number > last_page) return page_out_of_range;
    const uint8_t *block = data + pos;
    pos += length;
    if (stored) {
      if (!map.store(number, block)) return page_twice;
      continue;
    }
    size_t written;
    switch (expand(block, length, page, page_size, false, written)) {
      case expanded::overrun: return block_overrun;
      case expanded::inside_run: return block_inside_run;
      case expanded::ok: break;
    }
    if (written != page_size) return block_short;
    if (!map.store(number, page)) return page_twice;
  }
  int missing = map.first_missing();
  return missing < 0 ? nullptr : page_missing[missing];
}

}  // namespace

const char *z80_memory(const uint8_t *data, size_t size, uint8_t ram[0xC000]) {
  if (size < header_size) return cut_short;
  if (word_at(data + 6) != 0) return version1(data, size, ram);
  return versions2and3(data, size, ram);
}
