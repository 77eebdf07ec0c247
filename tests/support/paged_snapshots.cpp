/*
 * Encodes memory as .z80 blocks or .szx chunks and joins them behind a header. The whole-file
 * functions are built from the same piece functions that tests can call, so a damaged file differs
 * from a good one only in the piece changed. Compression is chosen piece by piece: run-length
 * coding for .z80, zlib for .szx.
 */
#include "paged_snapshots.h"

#include <zlib.h>

#include <stdexcept>

namespace gac {

namespace {

// Both formats' pieces stay clear of the stack: a .z80 header has its own field for PC, so nothing
// is pushed and SP can stand at 0x5C00 itself.
constexpr uint16_t pc = 0x10A8, sp = 0x5C00;

void put_word_at(bytes &b, size_t at, unsigned w) {
  b[at] = static_cast<uint8_t>(w & 0xFF);
  b[at + 1] = static_cast<uint8_t>(w >> 8 & 0xFF);
}

void append(bytes &b, const bytes &more) { b.insert(b.end(), more.begin(), more.end()); }

}  // namespace

// from can be 0xC000 at most, as the page does not wrap past the end of memory.
bytes page_of(const std::array<uint8_t, 65536> &mem, uint16_t from) {
  return bytes(mem.begin() + from, mem.begin() + from + page_bytes);
}

bytes z80_compress(const bytes &memory) {
  bytes out;
  size_t i = 0;
  while (i < memory.size()) {
    uint8_t v = memory[i];
    size_t run = 1;
    while (i + run < memory.size() && memory[i + run] == v && run < 255) run++;
    // A code takes four bytes, so it pays from five equal bytes on. A pair of EDs must be coded
    // even so, or it would read as the start of a code.
    if (run >= 5 || (v == 0xED && run >= 2)) {
      append(out, {0xED, 0xED, static_cast<uint8_t>(run), v});
      i += run;
    } else if (v == 0xED && i + 1 < memory.size()) {
      // Taking the next byte along keeps an ED from standing right before a code's own ED ED. ED
      // and six zeros become ED 00 ED ED 05 00: one zero as it is, five as a run.
      out.push_back(v);
      out.push_back(memory[i + 1]);
      i += 2;
    } else {
      out.push_back(v);
      i++;
    }
  }
  return out;
}

bytes z80_head(const z80_header &h) {
  bytes b(30, 0);
  put_word_at(b, 8, sp);
  b[10] = 0x3F;  // I
  put_word_at(b, 23, 0x5C3A);  // IY
  b[27] = b[28] = 1;           // interrupts enabled
  b[29] = 1;                   // interrupt mode 1
  if (h.version == 1) {
    put_word_at(b, 6, pc);
    b[12] = h.compressed ? 0x20 : 0x00;
    return b;
  }
  // The defaults make headers of 55 and 86 bytes. Offset 86 is thus just past the end for version
  // 3, and last_1ffd is written only when extra_length is 55 or more.
  size_t extra = h.extra_length >= 0 ? static_cast<size_t>(h.extra_length)
                 : h.version == 2    ? 23
                                     : 54;
  b.resize(32 + extra, 0);
  put_word_at(b, 30, static_cast<unsigned>(extra));
  const std::pair<size_t, uint8_t> fields[] = {
      {34, h.machine}, {35, h.last_7ffd}, {37, h.flags}, {86, h.last_1ffd}};
  for (const auto &[at, value] : fields)
    if (at < b.size()) b[at] = value;
  // An extra_length of 0 or 1 leaves no room for PC, and the header then goes without it.
  if (b.size() >= 34) put_word_at(b, 32, pc);
  return b;
}

bytes z80_raw_block(uint16_t length, int page, const bytes &contents) {
  bytes b = {static_cast<uint8_t>(length & 0xFF), static_cast<uint8_t>(length >> 8),
             static_cast<uint8_t>(page)};
  append(b, contents);
  return b;
}

bytes z80_block(int page, const bytes &memory, bool compressed) {
  if (!compressed) return z80_raw_block(0xFFFF, page, memory);
  bytes packed = z80_compress(memory);
  // The length 0xFFFF marks a block stored as it is, so compressed data may not reach it.
  if (packed.size() >= 0xFFFF) throw std::logic_error("a .z80 block longer than a page");
  return z80_raw_block(static_cast<uint16_t>(packed.size()), page, packed);
}

bytes z80_file(const std::array<uint8_t, 65536> &mem, int version, bool compressed) {
  z80_header h;
  h.version = version;
  h.compressed = compressed;
  bytes b = z80_head(h);
  if (version == 1) {
    bytes memory(mem.begin() + 0x4000, mem.end());
    if (!compressed) return joined({b, memory});
    return joined({b, z80_compress(memory), {0x00, 0xED, 0xED, 0x00}});
  }
  const std::pair<int, uint16_t> pages[] = {{8, 0x4000}, {4, 0x8000}, {5, 0xC000}};
  for (const auto &[page, from] : pages) append(b, z80_block(page, page_of(mem, from), compressed));
  return b;
}

bytes szx_head(uint8_t machine) { return {'Z', 'X', 'S', 'T', 1, 4, machine, 0}; }

bytes szx_chunk(const std::string &name, const bytes &body) {
  if (name.size() != 4) throw std::logic_error("a chunk name has four letters");
  bytes b(name.begin(), name.end());
  uint32_t n = static_cast<uint32_t>(body.size());
  // Low byte first, counting the body without the name or these four bytes: a stored 16 KB page
  // has a body of 16,387 bytes, written 03 40 00 00.
  for (int i = 0; i < 4; i++) b.push_back(static_cast<uint8_t>(n >> (8 * i)));
  append(b, body);
  return b;
}

bytes zlib_stream(const bytes &b) {
  // The largest size the result could need. compress2 then sets size to the bytes it used, and the
  // resize below drops the rest.
  uLongf size = compressBound(static_cast<uLong>(b.size()));
  bytes out(size);
  if (compress2(out.data(), &size, b.data(), static_cast<uLong>(b.size()), 9) != Z_OK)
    throw std::runtime_error("zlib cannot compress");
  out.resize(size);
  return out;
}

bytes szx_ramp(int page, const bytes &memory, bool compressed) {
  bytes body = {static_cast<uint8_t>(compressed ? 1 : 0), 0, static_cast<uint8_t>(page)};
  append(body, compressed ? zlib_stream(memory) : memory);
  return szx_chunk("RAMP", body);
}

bytes szx_spcr(uint8_t last_7ffd, uint8_t last_1ffd) {
  return szx_chunk("SPCR", {7, last_7ffd, last_1ffd, 0, 0, 0, 0, 0});
}

bytes szx_file(const std::array<uint8_t, 65536> &mem, bool compressed) {
  // Pages are numbered differently from z80_file: the memory at 0x4000 is page 5 here and page 8
  // there.
  return joined({szx_head(1), szx_spcr(0, 0), szx_ramp(5, page_of(mem, 0x4000), compressed),
                 szx_ramp(2, page_of(mem, 0x8000), compressed),
                 szx_ramp(0, page_of(mem, 0xC000), compressed)});
}

bytes joined(std::initializer_list<bytes> pieces) {
  bytes b;
  for (const bytes &p : pieces) append(b, p);
  return b;
}

}  // namespace gac
