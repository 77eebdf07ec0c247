// The .szx snapshot: an 8-byte header ("ZXST", major and minor version, the
// machine, flags), then chunks, each a four-letter name, a 32-bit length and
// that many bytes. A RAMP chunk holds one 16 KB RAM page: 16-bit flags (bit 0:
// the page is zlib-compressed), the page number (0 to 7, as the 128K numbers
// its pages; a 48K machine's are 5, 2 and 0) and the page. The SPCR chunk
// holds, among the ULA's state, the last writes to ports 0x7FFD (offset 1)
// and 0x1FFD (offset 2). Other chunks are passed over.
#include <zlib.h>

#include <cstring>

#include "image/zx_paging.h"
#include "image/zx_snapshots.h"

namespace {

constexpr size_t header_size = 8;
constexpr size_t chunk_header = 8;
constexpr size_t spcr_size = 8;
constexpr int last_page = 7;

const char cut_short[] = "Damaged .szx snapshot: header cut short";
const char no_signature[] = "Not a .szx snapshot: no ZXST signature";
const char unknown_version[] = "Unsupported .szx snapshot: version of no known format";
const char unsupported[] = "Unsupported .szx snapshot: not a 48K or 128K Spectrum";
const char chunk_cut_short[] = "Damaged .szx snapshot: chunk header cut short";
const char chunk_past_end[] = "Damaged .szx snapshot: chunk length past the end of the file";
const char ramp_too_short[] = "Damaged .szx snapshot: RAMP chunk too short";
const char spcr_too_short[] = "Damaged .szx snapshot: SPCR chunk too short";
const char no_spcr[] = "Damaged .szx snapshot: no SPCR chunk to tell the paging";
const char page_out_of_range[] = "Damaged .szx snapshot: page number out of range";
const char not_16k[] = "Damaged .szx snapshot: uncompressed page is not 16 KB";
const char does_not_inflate[] = "Damaged .szx snapshot: compressed page does not inflate";
const char page_overrun[] = "Damaged .szx snapshot: compressed page overruns 16 KB";
const char page_short[] = "Damaged .szx snapshot: compressed page does not fill 16 KB";
const char page_twice[] = "Damaged .szx snapshot: two RAMP chunks of one page";
const char *const page_missing[3] = {
    "Damaged .szx snapshot: no memory page for 0x4000",
    "Damaged .szx snapshot: no memory page for 0x8000",
    "Damaged .szx snapshot: no memory page for 0xC000",
};

// The machines read, by the header's machine byte; the others (16K, Timex,
// Scorpion, Spectrum SE, Pentagon 512 and 1024, 128Ke) are not.
struct machine {
  uint8_t code;
  spectrum_memory memory;
};
const machine machines[] = {
    {1, spectrum_memory::fixed_48k},    // 48K
    {15, spectrum_memory::fixed_48k},   // 48K, NTSC
    {2, spectrum_memory::paged_128k},   // 128K
    {3, spectrum_memory::paged_128k},   // +2
    {7, spectrum_memory::paged_128k},   // Pentagon 128
    {4, spectrum_memory::paged_plus3},  // +2A
    {5, spectrum_memory::paged_plus3},  // +3
    {6, spectrum_memory::paged_plus3},  // +3e
};

const machine *machine_of(uint8_t code) {
  for (const machine &m : machines)
    if (m.code == code) return &m;
  return nullptr;
}

struct chunk {
  const uint8_t *name;
  const uint8_t *body;
  size_t size;
};

// Steps through the chunks after the header.
struct chunk_walk {
  const uint8_t *data;
  size_t size;
  size_t pos = header_size;

  // The next chunk in c, true; false at the end of the file or, with
  // *error set, at a chunk that does not fit in it.
  bool next(chunk &c, const char **error) {
    if (pos == size) return false;
    if (size - pos < chunk_header) {
      *error = chunk_cut_short;
      return false;
    }
    const uint8_t *h = data + pos;
    uint32_t length = static_cast<uint32_t>(h[4] | h[5] << 8 | h[6] << 16) |
                      static_cast<uint32_t>(h[7]) << 24;
    pos += chunk_header;
    if (length > size - pos) {
      *error = chunk_past_end;
      return false;
    }
    c = {h, data + pos, length};
    pos += length;
    return true;
  }
};

bool named(const chunk &c, const char *name) { return memcmp(c.name, name, 4) == 0; }

// A RAMP chunk's page number and its 16 KB, found in the chunk or inflated
// into `inflated` (which has one byte of room beyond the page, to tell a
// stream that goes on past 16 KB from one cut short after exactly 16 KB).
// nullptr, or what is wrong.
const char *ramp_page(const chunk &c, int &number, const uint8_t *&page,
                      uint8_t (&inflated)[page_size + 1]) {
  if (c.size < 3) return ramp_too_short;
  bool compressed = (c.body[0] & 1) != 0;
  number = c.body[2];
  if (number > last_page) return page_out_of_range;
  const uint8_t *bytes = c.body + 3;
  size_t length = c.size - 3;
  if (!compressed) {
    if (length != page_size) return not_16k;
    page = bytes;
    return nullptr;
  }
  uLongf out_size = sizeof inflated;
  int status = uncompress(inflated, &out_size, bytes, static_cast<uLong>(length));
  if (status == Z_BUF_ERROR || (status == Z_OK && out_size > page_size)) return page_overrun;
  if (status != Z_OK) return does_not_inflate;
  if (out_size < page_size) return page_short;
  page = inflated;
  return nullptr;
}

}  // namespace

const char *szx_memory(const uint8_t *data, size_t size, uint8_t ram[0xC000]) {
  if (size < header_size) return cut_short;
  if (memcmp(data, "ZXST", 4) != 0) return no_signature;
  if (data[4] != 1) return unknown_version;
  const machine *m = machine_of(data[6]);
  if (m == nullptr) return unsupported;

  // First the chunks' bounds and the paging, which may come after the pages.
  const chunk *spcr = nullptr;
  chunk c, last_spcr;
  const char *error = nullptr;
  for (chunk_walk w{data, size}; w.next(c, &error);) {
    if (!named(c, "SPCR")) continue;
    if (c.size < spcr_size) return spcr_too_short;
    last_spcr = c;
    spcr = &last_spcr;
  }
  if (error != nullptr) return error;
  if (spcr == nullptr && m->memory != spectrum_memory::fixed_48k) return no_spcr;
  uint8_t last_7ffd = spcr != nullptr ? spcr->body[1] : 0;
  uint8_t last_1ffd = spcr != nullptr ? spcr->body[2] : 0;
  paged_in ram_pages = pages_paged_in(m->memory, last_7ffd, last_1ffd);
  memory_map map(ram, ram_pages.page);

  // Then the pages, every one checked, those the map does not take too, and
  // none held twice.
  uint8_t inflated[page_size + 1];
  for (chunk_walk w{data, size}; w.next(c, &error);) {
    if (!named(c, "RAMP")) continue;
    int number = 0;
    const uint8_t *page = nullptr;
    if (const char *wrong = ramp_page(c, number, page, inflated)) return wrong;
    if (!map.store(number, page)) return page_twice;
  }
  int missing = map.first_missing();
  return missing < 0 ? nullptr : page_missing[missing];
}
