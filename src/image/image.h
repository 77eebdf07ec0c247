// The snapshot image: the 64 KB memory image, the machines' descriptors of
// where GAC keeps its tables, the readers every listing uses, the loader, and
// the bound that keeps every walk over the image finite.
#pragma once

#include <cstdint>
#include <cstddef>

// Where GAC keeps each of its tables on one machine. A field ending in _ptr is
// the address of a 16-bit cell that holds the table's address.
struct platform_info {
  int32_t type;  // 0 ZX Spectrum, 1 Commodore 64, 2 Amstrad CPC
  uint16_t magic_addr;
  uint16_t nouns_ptr;
  uint16_t adverbs_ptr;
  uint16_t objects_ptr;
  uint16_t rooms_ptr;
  uint16_t hpcs_ptr;
  uint16_t lcs_ptr;
  uint16_t lpcs_ptr;
  uint16_t messages_ptr;
  uint16_t graphics_ptr;
  uint16_t tokens_ptr;
  uint16_t startroom_addr;
  uint16_t verbs_addr;
  uint16_t min_addr;
};

extern const platform_info Spectrum, C64, CPC;
extern const platform_info *pfa;  // the loaded machine's descriptor

extern uint8_t sysram[65536];
extern const uint8_t punc_magic[8];  // GAC's punctuation table

// Load geometry: file bytes seekpos.. go to image addresses mem_base.. (a
// .z80 or .szx load fills the same addresses as a .sna's from the pages its
// file holds, and leaves seekpos 0).
extern uint16_t seekpos, mem_base, mem_size;

// Where a machine's snapshot puts its memory in the image: file bytes from
// seekpos go to image addresses mem_base to mem_base + mem_size - 1 (a VICE
// file's seekpos is where VICE itself writes the memory module; the loader
// finds the module in the file).
struct load_geometry {
  const platform_info *machine;
  uint16_t seekpos, mem_base, mem_size;
};
extern const load_geometry spectrum_sna, cpc_sna, vice_c64;
// The geometry of the snapshot kind that loads the machine.
const load_geometry &geometry_of(const platform_info *machine);

// A byte of the image; 0xFF below the machine's lowest loaded address.
// Inline, as every walk reads through it: the dictionary walk that finds each
// token of a text takes one read per entry it passes.
inline uint8_t peek1(uint16_t addr) {
  if (addr < pfa->min_addr) return 0xFF;
  return sysram[addr];
}
// A little-endian word of the image (the high byte at 0xFFFF wraps to 0x0000);
// 0x00FF below the machine's lowest loaded address.
inline uint16_t peek2(uint16_t addr) {
  if (addr < pfa->min_addr) return 0x00FF;
  uint16_t high = static_cast<uint16_t>(addr + 1);
  return static_cast<uint16_t>(sysram[addr] | sysram[high] << 8);
}
// The word in the cell at a descriptor's _ptr field: a table's address.
inline uint16_t table_at(uint16_t cell) { return peek2(cell); }

// Ends the run unless GAC's punctuation table stands at magic_addr.
void check_magic();

// A snapshot's bytes, read once from its file (or pipe), and its path for
// the messages.
struct snapshot_file {
  const char *path;
  const uint8_t *data;
  size_t size;
};

// Reads the snapshot at path, recognises its kind and loads the image; ends
// the process with a message naming the path on any failure. A path ending
// in .z80 or .szx, in any letter case, is read in that format, and any other
// file that begins "ZXST" as a .szx; the rest are recognised by their
// signatures (detect_type).
void load_snapshot(const char *path);
// Chooses the descriptor and the load geometry from the snapshot's first
// bytes; ends the process when there are fewer than 20 of them.
void detect_type(const snapshot_file &f);

// Diagnostics: every message a program writes to standard error passes here.
// Writes the printf-formatted message to standard error and ends the process
// with status -1.
[[noreturn]] void fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Writes the printf-formatted message to standard error; the run goes on.
void warn(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Reports a file that could not be opened in the system's usual form
// ("name: description") and ends the process with status -1.
[[noreturn]] void fatal_open(const char *name);

// A 48 KB machine's game writes a few tens of KB in any section of a
// program's output (a Spectrum game that fills its memory lists 61 KB in its
// largest, the verbose local conditions). A damaged one's can run to
// gigabytes: records 3 bytes apart, each with an exit list that runs on
// through the whole image, or a dictionary whose tokens never end, named by
// every entry of a table. A section is cut once it would write more than
// this, far above any real game's: the bytes up to it, then "...", and the
// output goes on with the next section.
constexpr long section_bound = 4L << 20;
// The warning for a section cut at section_bound: "SNAPSHOT: SECTION cut
// short: the game's tables run on past what its memory can hold."
void warn_cut_short(const char *snapshot, const char *section);

// A walk over one of GAC's record tables (messages, objects, rooms, pictures)
// covers the image at most once: it adds up the steps it takes from the
// table's first record, and when the sum reaches 65,536 it ends as at the
// table's terminator, without reading at the position it has come to (which
// lies on a record it has walked). Below that sum it may wrap past 0xFFFF,
// and no position can come back. A table that ends before it laps the image
// lists exactly as it would unbounded; one that laps it cannot make a walk
// list the same bytes twice, however its records overlap.
constexpr uint32_t image_size = 65536;
class covering_walk {
 public:
  // Adds a record's step of `size` bytes (at least 1); false once the steps
  // taken cover the image.
  bool step(uint32_t size) {
    covered_ += size;
    return covered_ < image_size;
  }

 private:
  uint32_t covered_ = 0;
};

// Every other walk over the image whose next position depends only on the
// current one (a block's instructions, the local table's entries, a token's
// characters) is bounded another way: it stops, silently and before doing
// anything there, at the first position it has already visited. A walk that
// reaches its terminator never revisits a position, so it lists exactly as
// it would unbounded. Walks nest (a local table's entry walks its block), and
// each keeps its own record of where it has been.
struct walk {
  walk();
  ~walk();
  walk(const walk &) = delete;
  walk &operator=(const walk &) = delete;
  // True the first time this walk stands at pos; false when it comes back.
  bool first_visit(uint16_t pos);

  int level;

 private:
  uint16_t lowest = 0xFFFF, highest = 0;  // of the positions visited
};

// A walk whose every step is the same odd stride (a token's characters, a
// word table's entries) stands at every position once and
// comes back to where it began after exactly stride_walk_bound steps: the
// same bound is had by counting its steps, with nothing to record.
constexpr unsigned stride_walk_bound = 65536;
struct stride_walk {
  unsigned steps = 0;
  // True while the walk stands where it has not been before.
  bool first_visit() { return steps++ < stride_walk_bound; }
};
