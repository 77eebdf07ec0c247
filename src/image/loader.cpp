// Reading a snapshot's bytes, recognising its kind from its first bytes, and
// loading the machine's memory from it.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "image/formats.h"
#include "image/image.h"

uint16_t seekpos, mem_base, mem_size;

namespace {

struct snapshot_kind {
  const char *signature;
  size_t length;  // bytes compared, a trailing zero byte included
  void (*setup)(const snapshot_file &f);
};

// Tested in order; the first match wins. A file matching none of them is
// taken for a ZX Spectrum snapshot.
const snapshot_kind kinds[] = {
    {"MV - SNA", 9, setup_cpc},
    {"VICE Snapshot File\x1a", 19, setup_vice},
};

// The kinds that keep memory in pages, each of which loads the image itself.
// A file whose name ends in one's suffix, in any letter case, is read as that
// kind, whatever it begins with; failing that, a file that begins with one's
// signature is, under any name (a pipe's, /dev/stdin or a FIFO, among them).
// These are looked for before the kinds above, whose signatures none of them
// shares. A .z80 has no signature, its first bytes being registers as a
// .sna's are: only its name tells it. A .sna whose registers begin "ZXST" is
// taken for a .szx.
struct paged_kind {
  const char *suffix;
  const char *signature;  // nullptr for none
  void (*load)(const snapshot_file &f);
};
const paged_kind paged_kinds[] = {
    {".z80", nullptr, load_z80},
    {".szx", "ZXST", load_szx},
};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool name_ends_with(const char *path, const char *suffix) {
  size_t n = strlen(path), m = strlen(suffix);
  if (n < m) return false;
  for (size_t i = 0; i < m; i++)
    if (lower(path[n - m + i]) != suffix[i]) return false;
  return true;
}

bool begins_with(const snapshot_file &f, const char *signature) {
  if (signature == nullptr) return false;
  size_t n = strlen(signature);
  return f.size >= n && memcmp(f.data, signature, n) == 0;
}

// The snapshot's bytes. Every kind needs less than 70 KB of its file; a file
// is read to its end or to this size, whichever comes first, so that a pipe
// is read exactly as the same bytes in a file, and anything past what the
// kind needs is ignored.
constexpr size_t max_snapshot = 4 << 20;
uint8_t file_bytes[max_snapshot];

}  // namespace

const load_geometry &geometry_of(const platform_info *machine) {
  for (const load_geometry *g : {&cpc_sna, &vice_c64})
    if (g->machine == machine) return *g;
  return spectrum_sna;
}

void use_geometry(const load_geometry &g) {
  pfa = g.machine;
  seekpos = g.seekpos;
  mem_base = g.mem_base;
  mem_size = g.mem_size;
}

void detect_type(const snapshot_file &f) {
  if (f.size < 20) fatal("%s: Cannot identify file format.\n", f.path);
  void (*setup)(const snapshot_file &) = setup_spectrum;
  for (const snapshot_kind &k : kinds) {
    if (memcmp(f.data, k.signature, k.length) == 0) {
      setup = k.setup;
      break;
    }
  }
  setup(f);
}

void load_snapshot(const char *path) {
  FILE *in = fopen(path, "rb");
  if (in == nullptr) fatal_open(path);
  size_t size = fread(file_bytes, 1, sizeof file_bytes, in);
  fclose(in);
  const snapshot_file f{path, file_bytes, size};
  for (const paged_kind &k : paged_kinds) {
    if (name_ends_with(path, k.suffix)) {
      k.load(f);
      return;
    }
  }
  for (const paged_kind &k : paged_kinds) {
    if (begins_with(f, k.signature)) {
      k.load(f);
      return;
    }
  }
  detect_type(f);
  if (size_t{seekpos} + mem_size > f.size) fatal("%s: Unexpected EOF\n", path);
  memcpy(sysram + mem_base, f.data + seekpos, mem_size);
}
