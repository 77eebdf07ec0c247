// Recognising a snapshot's kind from its first bytes, and loading its memory.
#include <cstring>

#include "image/formats.h"
#include "image/image.h"
#include "varnox/options.h"
#include "varnox/varnox.h"

uint16_t seekpos, mem_base, mem_size;

namespace {

struct snapshot_kind {
  const char *signature;
  size_t length;  // bytes compared, a trailing zero byte included
  void (*setup)(FILE *f);
};

// Tested in order; the first match wins. A file matching none of them is
// taken for a ZX Spectrum snapshot.
const snapshot_kind kinds[] = {
    {"MV - SNA", 9, setup_cpc},
    {"VICE Snapshot File\x1a", 19, setup_vice},
};

[[noreturn]] void fail(FILE *f, const char *fmt) {
  fclose(f);
  fatal(fmt, snafile);
}

}  // namespace

void detect_type(FILE *f) {
  unsigned char head[20];
  if (fread(head, 1, sizeof head, f) < sizeof head)
    fail(f, "%s: Cannot identify file format.\n");
  void (*setup)(FILE *) = setup_spectrum;
  for (const snapshot_kind &k : kinds) {
    if (memcmp(head, k.signature, k.length) == 0) {
      setup = k.setup;
      break;
    }
  }
  setup(f);
  rewind(f);
}

void init() {
  FILE *f = fopen(snafile, "rb");
  if (f == nullptr) fatal_open(snafile);
  detect_type(f);
  if (fseek(f, seekpos, SEEK_SET) != 0 ||
      fread(sysram + mem_base, 1, mem_size, f) < mem_size)
    fail(f, "%s: Unexpected EOF\n");
  fclose(f);
}
