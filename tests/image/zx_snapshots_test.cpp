// The .z80 and .szx readers: the 48K memory map from every version and
// machine they read, the pages a 128K machine had paged in, and a message for
// every way a file can be damaged.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "game.h"
#include "image/zx_snapshots.h"
#include "paged_snapshots.h"

namespace {

using gac::bytes;
using gac::joined;
using memory = std::array<uint8_t, 65536>;
using reader = const char *(*)(const uint8_t *, size_t, uint8_t *);

// Memory that puts .z80 compression to work: varied bytes, long runs (a
// screen of zeros, runs of more than 255), runs of ED and a lone ED before a
// run, a run across the boundary of two pages, and a run of ED to the very
// end of memory.
memory tricky_memory() {
  memory m{};
  // Values run from 1 to 254 and neighbours differ, by 7 or 8 modulo 254, so no run arises by
  // accident: 0x5800 gets 1 + 157784 % 254 = 51 and 0x5801 gets 58.
  for (unsigned a = 0x4000; a < m.size(); a++)
    m[a] = static_cast<uint8_t>(1 + (a * 7 + a / 256) % 254);
  for (unsigned a = 0x4000; a < 0x5800; a++) m[a] = 0;
  // The format packs five or more equal bytes, or two or more EDs, as ED ED count value. The four
  // and the five 9s stand on either side of that limit. The byte after a lone ED is stored as it
  // is, so ED and six zeros become ED 00 ED ED 05 00.
  const std::pair<uint16_t, bytes> pieces[] = {
      {0x6000, {0xED}},
      {0x6010, {0xED, 0xED}},
      {0x6020, {0xED, 0, 0, 0, 0, 0, 0}},
      {0x6030, {0xED, 0xED, 0xED, 0xED, 0xED, 0xED}},
      {0x6040, {0xED, 0x05, 0xED}},
      {0x6050, {9, 9, 9, 9}},
      {0x6060, {9, 9, 9, 9, 9}},
  };
  for (const auto &[at, b] : pieces) memcpy(m.data() + at, b.data(), b.size());
  // These 48 bytes are one run in a version 1 file, but paged files compress each page by itself
  // and need two, of 16 and 32 bytes.
  for (unsigned a = 0x7FF0; a < 0x8020; a++) m[a] = 0x55;
  // A count is one byte, so 700 equal bytes take at least three runs, such as 255, 255 and 190.
  for (unsigned a = 0x9000; a < 0x9000 + 700; a++) m[a] = 0xAA;
  // The last run ends exactly where the 48K do, right before version 1's end marker, which itself
  // contains ED ED.
  for (unsigned a = 0xFFF0; a < 0x10000; a++) m[a] = 0xED;
  return m;
}

// A small game's memory: mostly zero, so that its compressed files are small.
memory small_game_memory() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"YOU", "ARE", "IN", "A", "DARK", "CAVE", "LAMP", "GET"});
  g.verbs({{1, "GET"}});
  g.nouns({{1, "LAMP"}});
  g.messages({{1, "You are in a dark cave."}});
  g.rooms({{1, 0, {}, "A dark cave."}});
  g.start_room(1);
  memory m{};
  for (unsigned a = 0; a < m.size(); a++) m[a] = g.at(static_cast<uint16_t>(a));
  return m;
}

// 128K RAM page n: bytes that differ from page to page, with a run in each.
bytes ram_page(int n) {
  bytes b(gac::page_bytes);
  // n * 37 gives pages 0 to 7 different starting values modulo 256 (0, 37, 74 and so on to 259,
  // which is 3), so equal offsets differ between pages: byte 1 of page 3 is 111 + 7 = 118.
  for (size_t i = 0; i < b.size(); i++)
    b[i] = static_cast<uint8_t>(n * 37 + i * 7 + i / 256);
  // The first byte names the page, and expect_pages prints it to tell which page landed in the
  // wrong place.
  b[0] = static_cast<uint8_t>(n);
  for (size_t i = 100; i < 200; i++) b[i] = static_cast<uint8_t>(n);
  return b;
}

// Runs a reader on file and returns the 48K map, whose index 0 is address 0x4000. *error is null
// after a good read and the reader's message otherwise.
std::vector<uint8_t> read_into_map(reader read, const bytes &file, const char **error) {
  // The 0xEE fill shows up where a reader leaves bytes unwritten, as zeros would not in the blank
  // screen of tricky_memory.
  std::vector<uint8_t> ram(0xC000, 0xEE);
  // An exactly sized copy, so that a read past the end is a read past the
  // allocation (the sanitized build reports it).
  std::vector<uint8_t> data(file.begin(), file.end());
  *error = read(data.data(), data.size(), ram.data());
  return ram;
}

// Compares the map with the image's 0x4000 to 0xFFFF, naming the first few
// addresses that differ.
void expect_map(const std::vector<uint8_t> &ram, const memory &mem) {
  int wrong = 0;
  for (unsigned a = 0x4000; a < 0x10000; a++) {
    // A mismatch is what moves the counter, so wrong counts them all while the first five are
    // printed.
    if (ram[a - 0x4000] != mem[a] && wrong++ < 5)
      ADD_FAILURE() << std::hex << "address 0x" << a << ": 0x" << +ram[a - 0x4000] << ", want 0x"
                    << +mem[a];
  }
  EXPECT_EQ(wrong, 0);
}

// Checks that 0x4000, 0x8000 and 0xC000 hold the given 128K RAM pages.
void expect_pages(const std::vector<uint8_t> &ram, const int (&pages)[3]) {
  for (int slot = 0; slot < 3; slot++) {
    bytes want = ram_page(pages[slot]);
    EXPECT_TRUE(memcmp(ram.data() + slot * gac::page_bytes, want.data(), want.size()) == 0)
        << std::hex << "0x" << 0x4000 * (slot + 1) << " does not hold page " << std::dec
        << pages[slot] << " (its first byte is " << +ram[slot * gac::page_bytes] << ")";
  }
}

// A header of the given version and machine with the other fields at their defaults, for a case to
// change before z80_head lays it out. A machine number means nothing without its version: 3 is a
// 128K in version 2 and a 48K with M.G.T. in version 3.
gac::z80_header v(int version, uint8_t machine = 0) {
  gac::z80_header h;
  h.version = version;
  h.machine = machine;
  return h;
}

TEST(Z80Memory, Reads48KMachinesInEveryVersion) {
  const memory mem = tricky_memory();
  auto page = [&](uint16_t from) { return gac::page_of(mem, from); };
  bytes v1_flags_255 = gac::z80_file(mem, 1, false);
  // A flags byte of 255 has to be read as 1. Taken literally, its bit 5 would mark the memory as
  // compressed, and the stored bytes would be unpacked as runs.
  v1_flags_255[12] = 0xFF;
  bytes v1_no_marker = gac::z80_file(mem, 1, true);
  // Drops the marker 00 ED ED 00. The memory before it already fills 48K, so the reader can tell
  // that it is complete.
  v1_no_marker.resize(v1_no_marker.size() - 4);
  gac::z80_header h55 = v(3);
  h55.extra_length = 55;
  // On a 48K, pages 8, 4 and 5 hold 0x4000, 0x8000 and 0xC000, in whatever order they come. The
  // ROM page 0 and the Multiface page 11 carry other bytes, so a reader that let them into the map
  // would fail the comparison.
  const struct {
    const char *name;
    bytes file;
  } cases[] = {
      {"version 1, compressed", gac::z80_file(mem, 1, true)},
      {"version 1, uncompressed", gac::z80_file(mem, 1, false)},
      {"version 1, flags byte 255 taken for 1 (uncompressed)", v1_flags_255},
      {"version 1 without its end marker", v1_no_marker},
      {"version 1 with bytes after its end marker", joined({gac::z80_file(mem, 1, true), {1, 2}})},
      {"version 2, compressed", gac::z80_file(mem, 2, true)},
      {"version 2, stored", gac::z80_file(mem, 2, false)},
      {"version 3, compressed", gac::z80_file(mem, 3, true)},
      {"version 3, stored", gac::z80_file(mem, 3, false)},
      {"version 3, header of 55, pages in another order",
       joined({gac::z80_head(h55), gac::z80_block(5, page(0xC000), true),
               gac::z80_block(8, page(0x4000), false), gac::z80_block(4, page(0x8000), true)})},
      {"version 2, 48K with Interface 1, a ROM page and a Multiface page",
       joined({gac::z80_head(v(2, 1)), gac::z80_block(0, ram_page(0), true),
               gac::z80_block(8, page(0x4000), true), gac::z80_block(4, page(0x8000), true),
               gac::z80_block(11, ram_page(1), true), gac::z80_block(5, page(0xC000), true)})},
      {"version 3, 48K with M.G.T. (machine 3)",
       joined({gac::z80_head(v(3, 3)), gac::z80_block(8, page(0x4000), true),
               gac::z80_block(4, page(0x8000), true), gac::z80_block(5, page(0xC000), true)})},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const char *error;
    std::vector<uint8_t> ram = read_into_map(z80_memory, c.file, &error);
    ASSERT_EQ(error, nullptr) << error;
    expect_map(ram, mem);
  }
}

// Every RAM page of a 128K machine in a version 2 or 3 file, numbered n + 3
// and stored as it is (so that a header byte read past the header's end
// reads the 0xFF of a block's length).
bytes z80_128k(const gac::z80_header &h) {
  bytes b = gac::z80_head(h);
  for (int n = 0; n < 8; n++) b = joined({b, gac::z80_block(n + 3, ram_page(n), false)});
  return b;
}

struct paging_case {
  const char *name;
  int version;
  uint8_t machine;
  // 23 for version 2, 54 or 55 for version 3; a header of 54 has no room for last_1ffd.
  int extra_length;
  // The last values written to the paging ports. Bits 0 to 2 of 0x7FFD choose the page at 0xC000;
  // on a +3 or +2A, bit 0 of 0x1FFD turns on all-RAM paging and bits 1 and 2 choose one of its
  // four layouts.
  uint8_t last_7ffd, last_1ffd;
  // The pages at 0x4000, 0x8000 and 0xC000; what lies at 0x0000 is not part of the map.
  int pages[3];
};

TEST(Z80Memory, Reads128KMachinesAsPagedIn) {
  // Ordinary paging keeps pages 5 and 2 fixed: 0x15 is binary 10101, whose low three bits give
  // page 5 at 0xC000 as well. For all RAM, 0x05 is binary 101: bit 0 is set and bits 1 and 2 give
  // layout 2, pages 4, 5, 6, 3, of which the map holds the last three. The 128K with 0x03 for
  // 0x1FFD has no such port, so it shows 5, 2, 1 and not 5, 6, 7.
  const paging_case cases[] = {
      {"128K, page 0", 3, 4, 54, 0x00, 0, {5, 2, 0}},
      {"128K, page 7", 3, 4, 54, 0x07, 0, {5, 2, 7}},
      {"128K, page 5 also at 0xC000, other bits set", 3, 4, 54, 0x15, 0, {5, 2, 5}},
      {"128K, version 2 (machine 3)", 2, 3, 23, 0x02, 0, {5, 2, 2}},
      {"128K with Interface 1, version 2 (machine 4)", 2, 4, 23, 0x06, 0, {5, 2, 6}},
      {"128K with Interface 1, version 3 (machine 5)", 3, 5, 54, 0x03, 0, {5, 2, 3}},
      {"+2, paging locked", 3, 12, 54, 0x31, 0, {5, 2, 1}},
      {"Pentagon 128", 3, 9, 54, 0x04, 0, {5, 2, 4}},
      {"+3, ordinary paging", 3, 7, 55, 0x04, 0x04, {5, 2, 4}},
      {"+3, all RAM: pages 0 to 3", 3, 7, 55, 0x00, 0x01, {1, 2, 3}},
      {"+3, all RAM: pages 4 to 7", 3, 7, 55, 0x00, 0x03, {5, 6, 7}},
      {"+2A, all RAM: 4, 5, 6, 3", 3, 13, 55, 0x00, 0x05, {5, 6, 3}},
      {"+3 as some writers mark it, all RAM: 4, 7, 6, 3", 3, 8, 55, 0x00, 0x07, {7, 6, 3}},
      {"+3 with a header of 54: no port 0x1FFD", 3, 7, 54, 0x06, 0, {5, 2, 6}},
      {"128K: port 0x1FFD means nothing", 3, 4, 55, 0x01, 0x03, {5, 2, 1}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    gac::z80_header h = v(c.version, c.machine);
    h.extra_length = c.extra_length;
    h.last_7ffd = c.last_7ffd;
    h.last_1ffd = c.last_1ffd;
    const char *error;
    std::vector<uint8_t> ram = read_into_map(z80_memory, z80_128k(h), &error);
    ASSERT_EQ(error, nullptr) << error;
    expect_pages(ram, c.pages);
  }
}

TEST(SzxMemory, Reads48KMachines) {
  const memory mem = tricky_memory();
  auto page = [&](uint16_t from) { return gac::page_of(mem, from); };
  // A .szx file numbers RAM pages directly, so a 48K's are 5, 2 and 0 where .z80 has 8, 4 and 5.
  // Paging does not apply to a 48K: it needs no SPCR chunk, and one naming page 7 must not bring
  // that page to 0xC000. The empty KEYB chunk tests stepping over a length of zero.
  const struct {
    const char *name;
    bytes file;
  } cases[] = {
      {"compressed", gac::szx_file(mem, true)},
      {"uncompressed", gac::szx_file(mem, false)},
      {"no SPCR chunk, pages mixed, other chunks passed over",
       joined({gac::szx_head(1), gac::szx_chunk("CRTR", bytes(36, 'x')),
               gac::szx_chunk("Z80R", bytes(37, 0)), gac::szx_ramp(0, page(0xC000), false),
               gac::szx_chunk("KEYB", {}), gac::szx_ramp(2, page(0x8000), true),
               gac::szx_ramp(5, page(0x4000), false)})},
      {"NTSC 48K whose SPCR names page 7",
       joined({gac::szx_head(15), gac::szx_ramp(5, page(0x4000), true),
               gac::szx_ramp(2, page(0x8000), true), gac::szx_ramp(0, page(0xC000), true),
               gac::szx_ramp(7, ram_page(7), true), gac::szx_spcr(0x07, 0)})},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const char *error;
    std::vector<uint8_t> ram = read_into_map(szx_memory, c.file, &error);
    ASSERT_EQ(error, nullptr) << error;
    expect_map(ram, mem);
  }
}

TEST(SzxMemory, Reads128KMachinesAsPagedIn) {
  // The SPCR chunk comes after the pages, as writers put it in one case here.
  const struct {
    const char *name;
    uint8_t machine;
    uint8_t last_7ffd, last_1ffd;
    // When true, the pages come before the chunk that says which of them are wanted, so a reader
    // cannot choose among them as it meets them.
    bool spcr_last;
    int pages[3];
  } cases[] = {
      {"128K, page 0", 2, 0x00, 0, false, {5, 2, 0}},
      {"128K, page 7, paging after the pages", 2, 0x07, 0, true, {5, 2, 7}},
      {"128K, page 2 also at 0xC000, other bits set", 2, 0x3A, 0, false, {5, 2, 2}},
      {"+2", 3, 0x01, 0, false, {5, 2, 1}},
      {"Pentagon 128", 7, 0x06, 0, false, {5, 2, 6}},
      {"+2A, ordinary paging", 4, 0x03, 0x04, false, {5, 2, 3}},
      {"+3, all RAM: 4, 7, 6, 3", 5, 0x00, 0x07, true, {7, 6, 3}},
      {"+3e, all RAM: pages 0 to 3", 6, 0x00, 0x01, false, {1, 2, 3}},
      {"128K: port 0x1FFD means nothing", 2, 0x04, 0x03, false, {5, 2, 4}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    bytes file = gac::szx_head(c.machine);
    if (!c.spcr_last) file = joined({file, gac::szx_spcr(c.last_7ffd, c.last_1ffd)});
    // Pages go in from 7 down to 0, the even ones compressed and the odd ones stored, so each file
    // mixes both kinds and the order gives no hint of the paging.
    for (int n = 7; n >= 0; n--) file = joined({file, gac::szx_ramp(n, ram_page(n), n % 2 == 0)});
    if (c.spcr_last) file = joined({file, gac::szx_spcr(c.last_7ffd, c.last_1ffd)});
    const char *error;
    std::vector<uint8_t> ram = read_into_map(szx_memory, file, &error);
    ASSERT_EQ(error, nullptr) << error;
    expect_pages(ram, c.pages);
  }
}

struct damaged {
  const char *name;
  bytes file;
  const char *message;
};

void expect_refused(reader read, const damaged &c) {
  SCOPED_TRACE(c.name);
  const char *error;
  read_into_map(read, c.file, &error);
  // ASSERT returns from this function alone, so the caller's remaining cases still run.
  ASSERT_NE(error, nullptr) << "read as good";
  EXPECT_STREQ(error, c.message);
}

TEST(Z80Memory, RefusesDamagedFiles) {
  const memory mem = small_game_memory();
  const bytes page = gac::page_of(mem, 0xC000);
  const bytes v1_compressed = gac::z80_file(mem, 1, true);
  const bytes v1_stored = gac::z80_file(mem, 1, false);
  // Pages 8 and 4 of a 48K; each case adds page 5 in its own way.
  const bytes head_and_two = joined({gac::z80_head(v(3)), gac::z80_block(8, page, true),
                                     gac::z80_block(4, page, true)});
  // Adds block in third place; it need not be page 5, as in the cases with pages 12 and 255.
  auto with_page5 = [&](const bytes &block) { return joined({head_and_two, block}); };
  // Compressed memory of n bytes: runs of 255, then a run of what is left.
  auto runs_of = [](size_t n) {
    bytes b;
    // The step is the smaller of n and 255, so n ends at exactly 0 and cannot wrap below it. For
    // 0x3FFF that is 64 runs of 255 and one of 63, 260 bytes in all.
    for (; n > 0; n -= std::min<size_t>(n, 255))
      b = joined({b, {0xED, 0xED, static_cast<uint8_t>(std::min<size_t>(n, 255)), 0x42}});
    return b;
  };
  auto raw = [](size_t n, uint8_t v) { return bytes(n, v); };
  // A compressed block of page 5 with the given contents.
  auto block5 = [](const bytes &contents) {
    // The length field matches the contents, so the fault lies in the contents alone; they must
    // stay under 0xFFFF bytes, which as a length means a stored page.
    return gac::z80_raw_block(static_cast<uint16_t>(contents.size()), 5, contents);
  };
  // A 128K snapshot with the page last_7ffd pages in at 0xC000 and these
  // RAM pages, in this order.
  auto with_128k_pages = [](uint8_t last_7ffd, std::initializer_list<int> pages) {
    // Machine 4 of version 3 is a plain 128K, which needs pages 5, 2 and the one last_7ffd names;
    // the list may repeat or omit pages.
    gac::z80_header h = v(3, 4);
    h.last_7ffd = last_7ffd;
    bytes b = gac::z80_head(h);
    for (int n : pages) b = joined({b, gac::z80_block(n + 3, ram_page(n), true)});
    return b;
  };
  gac::z80_header extra40 = v(3);
  extra40.extra_length = 40;
  gac::z80_header modified48 = v(3);
  // Bit 7 turns the 48K into a 16K, which has no RAM from 0x8000 up.
  modified48.flags = 0x80;
  // The numbers place each fault exactly. The version 1 file ends ED ED n 00, then the marker 00
  // ED ED 00: cutting 8 bytes removes both, and cutting 5 leaves ED ED n without its value. 31
  // zero bytes have a zero PC, which announces a further header, but hold just half of its length
  // word. runs_of(0x4000) is 260 bytes, so a length of 300 passes the end. A run of 4 after 0xC000
  // - 3 bytes is one byte too many.
  const damaged cases[] = {
      {"header of 29 bytes", bytes(v1_stored.begin(), v1_stored.begin() + 29),
       "Damaged .z80 snapshot: header cut short"},
      {"version 3 header cut short", bytes(head_and_two.begin(), head_and_two.begin() + 60),
       "Damaged .z80 snapshot: header cut short"},
      {"no length of the further header", bytes(31, 0),
       "Damaged .z80 snapshot: header cut short"},
      {"further header of 40 bytes", gac::z80_head(extra40),
       "Damaged .z80 snapshot: header length of no known version"},
      {"SamRam", gac::z80_head(v(3, 2)), "Unsupported .z80 snapshot: not a 48K or 128K Spectrum"},
      {"16K (a modified 48K)", gac::z80_head(modified48),
       "Unsupported .z80 snapshot: not a 48K or 128K Spectrum"},
      {"machine 5 in version 2", gac::z80_head(v(2, 5)),
       "Unsupported .z80 snapshot: not a 48K or 128K Spectrum"},
      {"Scorpion", gac::z80_head(v(3, 10)), "Unsupported .z80 snapshot: not a 48K or 128K Spectrum"},
      {"version 1 stored, one byte short", bytes(v1_stored.begin(), v1_stored.end() - 1),
       "Damaged .z80 snapshot: memory cut short"},
      // The memory ends in a run of zeros, ED ED n 00, before the end marker.
      {"version 1 compressed, cut before the last run",
       bytes(v1_compressed.begin(), v1_compressed.end() - 8),
       "Damaged .z80 snapshot: memory cut short"},
      {"version 1 compressed, cut inside the last run",
       bytes(v1_compressed.begin(), v1_compressed.end() - 5),
       "Damaged .z80 snapshot: memory cut short"},
      {"version 1, a run past 48K",
       joined({gac::z80_head(v(1)), runs_of(0xC000 - 3), {0xED, 0xED, 4, 0}}),
       "Damaged .z80 snapshot: compressed memory overruns 48K"},
      {"two bytes after the last block", joined({with_page5(gac::z80_block(5, page, true)), {0, 0}}),
       "Damaged .z80 snapshot: memory block header cut short"},
      {"block length past the end", with_page5(gac::z80_raw_block(300, 5, runs_of(0x4000))),
       "Damaged .z80 snapshot: memory block runs past the end of the file"},
      {"stored block cut short", with_page5(gac::z80_raw_block(0xFFFF, 5, raw(0x3FFF, 1))),
       "Damaged .z80 snapshot: memory block runs past the end of the file"},
      {"page 12", with_page5(gac::z80_block(12, page, true)),
       "Damaged .z80 snapshot: page number out of range"},
      {"page 255", with_page5(gac::z80_block(255, page, false)),
       "Damaged .z80 snapshot: page number out of range"},
      {"run past the page", with_page5(block5(joined({runs_of(0x3FFF), {0xED, 0xED, 2, 0}}))),
       "Damaged .z80 snapshot: compressed block overruns its page"},
      {"byte past the page", with_page5(block5(joined({runs_of(0x4000), {7}}))),
       "Damaged .z80 snapshot: compressed block overruns its page"},
      {"block one byte short", with_page5(block5(runs_of(0x3FFF))),
       "Damaged .z80 snapshot: compressed block does not fill its page"},
      {"block ending inside a run", with_page5(block5(joined({runs_of(0x3F00), {0xED, 0xED, 0xFF}}))),
       "Damaged .z80 snapshot: compressed block ends inside a run"},
      {"a damaged page that the map does not take",
       joined({with_page5(gac::z80_block(5, page, true)),
               gac::z80_raw_block(static_cast<uint16_t>(runs_of(0x4001).size()), 0,
                                  runs_of(0x4001))}),
       "Damaged .z80 snapshot: compressed block overruns its page"},
      {"page 8 twice, the second copy stored as it is",
       joined({with_page5(gac::z80_block(5, page, true)), gac::z80_block(8, page, false)}),
       "Damaged .z80 snapshot: two memory blocks of one page"},
      {"a page the map does not take twice, before the last page it takes",
       joined({head_and_two, gac::z80_block(0, page, true), gac::z80_block(0, page, true),
               gac::z80_block(5, page, true)}),
       "Damaged .z80 snapshot: two memory blocks of one page"},
      {"128K: page 5 twice, also paged in at 0xC000", with_128k_pages(5, {5, 2, 5}),
       "Damaged .z80 snapshot: two memory blocks of one page"},
      {"no page 5", head_and_two, "Damaged .z80 snapshot: no memory page for 0xC000"},
      {"128K without the page paged in", with_128k_pages(3, {5, 2, 0}),
       "Damaged .z80 snapshot: no memory page for 0xC000"},
      {"48K without page 8", joined({gac::z80_head(v(2)), gac::z80_block(4, page, true),
                                     gac::z80_block(5, page, true)}),
       "Damaged .z80 snapshot: no memory page for 0x4000"},
  };
  // Some files are faulty in more than one way, so the message also fixes the order of the checks:
  // a SamRam header stands without pages and is refused for its machine, and the file with page 12
  // lacks page 5 but is refused for the number.
  for (const auto &c : cases) expect_refused(z80_memory, c);
}

TEST(SzxMemory, RefusesDamagedFiles) {
  const memory mem = small_game_memory();
  const bytes page = gac::page_of(mem, 0xC000);
  const bytes head = gac::szx_head(1);
  const bytes two_pages =
      joined({head, gac::szx_ramp(5, page, true), gac::szx_ramp(2, page, true)});
  auto with_page0 = [&](const bytes &chunk) { return joined({two_pages, chunk}); };
  // A RAMP chunk holds a flags word, 1 for compressed, then the page number and the zlib stream.
  // Building it here lets a case pass a stream that does not inflate.
  auto compressed_ramp = [](int number, const bytes &stream) {
    return gac::szx_chunk("RAMP", joined({{1, 0, static_cast<uint8_t>(number)}, stream}));
  };
  const bytes stream = gac::zlib_stream(page);
  bytes garbled = stream;
  // The two header bytes stay as they are, so the stream still looks like zlib and the fault is
  // met while inflating.
  for (size_t i = 2; i < garbled.size(); i++) garbled[i] ^= 0x5A;
  // A RAMP chunk of page 0 whose length says one byte more, or 0xFFFFFFFF.
  auto with_length = [&](uint32_t (*length)(uint32_t)) {
    bytes c = gac::szx_ramp(0, page, true);
    // A chunk starts with four letters and a four-byte length that leaves these 8 bytes out; the
    // length is replaced at offset 4, low byte first.
    uint32_t n = length(static_cast<uint32_t>(c.size() - 8));
    for (int i = 0; i < 4; i++) c[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(n >> (8 * i));
    return c;
  };
  const bytes chunk_past_end = with_length([](uint32_t n) { return n + 1; });
  // Added to an offset in 32 bits, this length would wrap round to just before it, so a check that
  // sums the two could pass.
  const bytes huge_chunk = with_length([](uint32_t) { return 0xFFFFFFFFu; });
  bytes version2 = head;
  version2[4] = 2;
  // A zlib stream ends in a four-byte check value: cutting 1 byte spoils that value alone, while
  // cutting 6 also takes 2 bytes of the compressed data. The stream of 0x100000 zeros would
  // inflate to 64 pages, so the reader has to stop at 16 KB by itself. A page outside the map is
  // still inflated and checked for a second copy, and the first gap in the map is the one named:
  // with no pages at all that is 0x4000.
  const damaged cases[] = {
      {"header of 7 bytes", bytes(head.begin(), head.begin() + 7),
       "Damaged .szx snapshot: header cut short"},
      {"no signature", joined({{'Z', 'X', 'S', 'X', 1, 4, 1, 0}, bytes(two_pages.begin() + 8,
                                                                     two_pages.end())}),
       "Not a .szx snapshot: no ZXST signature"},
      {"version 2", version2, "Unsupported .szx snapshot: version of no known format"},
      {"16K", gac::szx_head(0), "Unsupported .szx snapshot: not a 48K or 128K Spectrum"},
      {"Pentagon 512", gac::szx_head(13), "Unsupported .szx snapshot: not a 48K or 128K Spectrum"},
      {"chunk header cut short", joined({two_pages, {'R', 'A', 'M', 'P', 0}}),
       "Damaged .szx snapshot: chunk header cut short"},
      {"chunk length one past the end", with_page0(chunk_past_end),
       "Damaged .szx snapshot: chunk length past the end of the file"},
      {"chunk length 0xFFFFFFFF", with_page0(huge_chunk),
       "Damaged .szx snapshot: chunk length past the end of the file"},
      {"SPCR chunk of 3 bytes, after the pages",
       joined({with_page0(gac::szx_ramp(0, page, true)), gac::szx_chunk("SPCR", {0, 0, 0})}),
       "Damaged .szx snapshot: SPCR chunk too short"},
      {"RAMP chunk of 2 bytes", with_page0(gac::szx_chunk("RAMP", {1, 0})),
       "Damaged .szx snapshot: RAMP chunk too short"},
      {"128K without paging",
       joined({gac::szx_head(2), gac::szx_ramp(5, page, true), gac::szx_ramp(2, page, true),
               gac::szx_ramp(0, page, true)}),
       "Damaged .szx snapshot: no SPCR chunk to tell the paging"},
      {"page 8", with_page0(gac::szx_ramp(8, page, true)),
       "Damaged .szx snapshot: page number out of range"},
      {"uncompressed page one byte short", with_page0(gac::szx_ramp(0, bytes(0x3FFF, 1), false)),
       "Damaged .szx snapshot: uncompressed page is not 16 KB"},
      {"uncompressed page one byte long", with_page0(gac::szx_ramp(0, bytes(0x4001, 1), false)),
       "Damaged .szx snapshot: uncompressed page is not 16 KB"},
      {"zlib stream garbled", with_page0(compressed_ramp(0, garbled)),
       "Damaged .szx snapshot: compressed page does not inflate"},
      {"zlib stream cut short", with_page0(compressed_ramp(0, bytes(stream.begin(), stream.end() - 6))),
       "Damaged .szx snapshot: compressed page does not inflate"},
      {"zlib stream without its check value",
       with_page0(compressed_ramp(0, bytes(stream.begin(), stream.end() - 1))),
       "Damaged .szx snapshot: compressed page does not inflate"},
      {"no zlib stream at all", with_page0(compressed_ramp(0, {})),
       "Damaged .szx snapshot: compressed page does not inflate"},
      {"inflates past 16 KB", with_page0(gac::szx_ramp(0, bytes(0x4001, 1), true)),
       "Damaged .szx snapshot: compressed page overruns 16 KB"},
      {"inflates far past 16 KB", with_page0(gac::szx_ramp(0, bytes(0x100000, 0), true)),
       "Damaged .szx snapshot: compressed page overruns 16 KB"},
      {"inflates to less than 16 KB", with_page0(gac::szx_ramp(0, bytes(0x3FFF, 1), true)),
       "Damaged .szx snapshot: compressed page does not fill 16 KB"},
      {"a damaged page that the map does not take",
       joined({with_page0(gac::szx_ramp(0, page, true)), compressed_ramp(7, garbled)}),
       "Damaged .szx snapshot: compressed page does not inflate"},
      {"page 5 twice, once compressed and once not",
       joined({with_page0(gac::szx_ramp(0, page, true)), gac::szx_ramp(5, page, false)}),
       "Damaged .szx snapshot: two RAMP chunks of one page"},
      {"a page the map does not take twice",
       joined({with_page0(gac::szx_ramp(0, page, true)), gac::szx_ramp(7, page, true),
               gac::szx_ramp(7, page, true)}),
       "Damaged .szx snapshot: two RAMP chunks of one page"},
      {"128K: page 2 twice, also paged in at 0xC000",
       joined({gac::szx_head(2), gac::szx_spcr(0x02, 0), gac::szx_ramp(2, page, true),
               gac::szx_ramp(5, page, true), gac::szx_ramp(2, page, true)}),
       "Damaged .szx snapshot: two RAMP chunks of one page"},
      {"no page 0", two_pages, "Damaged .szx snapshot: no memory page for 0xC000"},
      {"no pages", head, "Damaged .szx snapshot: no memory page for 0x4000"},
  };
  for (const auto &c : cases) expect_refused(szx_memory, c);
}

// A file cut anywhere short of its end is refused, without reading past
// what is left of it.
TEST(SpectrumSnapshots, EveryFileCutShortIsRefused) {
  const memory mem = small_game_memory();
  const struct {
    const char *name;
    reader read;
    bytes file;
    size_t optional_tail;  // bytes the reader does without
  } cases[] = {
      {"version 1", z80_memory, gac::z80_file(mem, 1, true), 4},  // the end marker
      {"version 3", z80_memory, gac::z80_file(mem, 3, true), 0},
      {"szx", szx_memory, gac::szx_file(mem, true), 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const char *error;
    read_into_map(c.read, c.file, &error);
    // The whole file has to read well first, or the refusals below would prove nothing about the
    // cut.
    ASSERT_EQ(error, nullptr) << "the whole file: " << error;
    int accepted = 0;
    // From an empty file up to one byte short of what is needed: with 1000 bytes and a tail of 4,
    // n runs from 0 to 995.
    for (size_t n = 0; n < c.file.size() - c.optional_tail; n++) {
      read_into_map(c.read, bytes(c.file.begin(), c.file.begin() + static_cast<long>(n)), &error);
      // accepted goes up only when a cut file was read, and at most three such lengths are named
      // for each file.
      if (error == nullptr && accepted++ < 3) ADD_FAILURE() << "cut to " << n << " bytes: read";
    }
  }
}

}  // namespace
