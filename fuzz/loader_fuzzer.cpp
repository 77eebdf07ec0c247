// Fuzzes snapshot detection and loading through the real path: the input is
// written to a file, which load_snapshot() reads, recognises and loads, and
// check_magic() then decides whether it holds a game. (What a loaded game
// lists is the listing fuzzer's part.) Each input is loaded three times, from
// files named as a .sna, a .z80 and a .szx: the name alone chooses a .z80,
// and a .szx is read as one by its name or, under any other name, by its
// "ZXST" signature.
//
// Every failure there ends the process through exit(). The target is linked
// with exit wrapped (-Wl,--wrap=exit): while the program runs, an exit returns
// here with longjmp instead, after checking that the status is the failure
// status. Nothing between the exit and this frame owns a resource or has a
// destructor to run (the loader closes its file before it reports), so
// jumping over those frames is sound. Outside the program, exit is the real one.
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "harness.h"
#include "image/image.h"
#include "image/zx_snapshots.h"

extern "C" [[noreturn]] void __real_exit(int status);

namespace {

std::string stem;  // each name is the stem and a kind's ending
FILE *quiet = nullptr;  // the program's diagnostics go here while it runs
jmp_buf program_exit;
volatile bool in_program = false;

// What a load that did not fail must leave: its geometry inside the image and
// inside the file, the file's bytes from seekpos in the image from mem_base,
// and every byte it does not cover still zero.
void check_load(const uint8_t *data, size_t size) {
  unsigned end = mem_base + mem_size;
  if (end > sizeof sysram || seekpos + size_t{mem_size} > size) abort();
  if (memcmp(sysram + mem_base, data + seekpos, mem_size) != 0) abort();
  for (unsigned a = 0; a < sizeof sysram; a++)
    if ((a < mem_base || a >= end) && sysram[a] != 0) abort();
}

// What a .z80 or .szx load that did not fail must leave: the Spectrum's
// geometry, the reader's 48K map from 0x5C00 on (the reader, given the same
// bytes, must take them too), and zero below.
using reader = const char *(*)(const uint8_t *, size_t, uint8_t *);
void check_paged_load(reader read, const uint8_t *data, size_t size) {
  static uint8_t ram[0xC000];
  if (read(data, size, ram) != nullptr) abort();
  if (pfa != &Spectrum || mem_base != 0x5C00 || mem_size != 0xA400) abort();
  if (memcmp(sysram + 0x5C00, ram + 0x1C00, 0xA400) != 0) abort();
  for (unsigned a = 0; a < 0x5C00; a++)
    if (sysram[a] != 0) abort();
}

struct named_kind {
  const char *ending;
  reader read;  // nullptr: recognised by its signature
};
const named_kind names[] = {{".sna", nullptr}, {".z80", z80_memory}, {".szx", szx_memory}};

void write_input(const std::string &path, const uint8_t *data, size_t size) {
  FILE *f = fopen(path.c_str(), "wb");
  if (f == nullptr || fwrite(data, 1, size, f) != size || fclose(f) != 0) {
    perror(path.c_str());
    abort();
  }
}

}  // namespace

extern "C" [[noreturn]] void __wrap_exit(int status) {
  if (!in_program) __real_exit(status);
  in_program = false;
  if (status != -1) abort();  // every failure of the loader ends with status -1
  longjmp(program_exit, 1);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  const char *dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : getenv("TMPDIR");
  stem = std::string(dir != nullptr ? dir : "/tmp") + "/varnox-loader-fuzz-" +
         std::to_string(getpid());
  quiet = fopen("/dev/null", "w");
  if (quiet == nullptr) abort();
  atexit([] {
    for (const named_kind &k : names) remove((stem + k.ending).c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  for (const named_kind &k : names) {
    const std::string path = stem + k.ending;
    write_input(path, data, size);
    fuzz::reset_globals();
    FILE *saved_stderr = stderr;
    stderr = quiet;
    if (setjmp(program_exit) == 0) {
      in_program = true;
      load_snapshot(path.c_str());
      // Under the .sna name a file that begins "ZXST" is read as a .szx.
      reader read = k.read;
      if (read == nullptr && size >= 4 && memcmp(data, "ZXST", 4) == 0) read = szx_memory;
      if (read == nullptr)
        check_load(data, size);
      else
        check_paged_load(read, data, size);
      check_magic();
      in_program = false;
    }
    stderr = saved_stderr;
  }
  return 0;
}
