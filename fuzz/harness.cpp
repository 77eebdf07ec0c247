#include "harness.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "chunks.h"
#include "image/image.h"
#include "varnox/listing.h"
#include "varnox/options.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

namespace fuzz {

namespace {

FILE *the_sink = nullptr;
long budget_left = 0;  // bytes the current section may still write
uint64_t digest = 0;   // of everything written to the sink (FNV-1a)

struct budget_spent {};

// Takes n bytes written to the sink into the digest and charges them to the
// section; once the section has used up its budget it ends here. Only the
// bytes within the budget count, so that where the listing's buffer happens
// to be written out does not change the digest.
void charge(const void *bytes, size_t n) {
  const unsigned char *b = static_cast<const unsigned char *>(bytes);
  size_t counted = budget_left < 0 ? 0 : n < static_cast<size_t>(budget_left) ? n : static_cast<size_t>(budget_left);
  for (size_t i = 0; i < counted; i++) digest = (digest ^ b[i]) * 0x100000001B3ull;
  budget_left -= static_cast<long>(n);
  if (budget_left < 0) throw budget_spent{};
}

}  // namespace

FILE *sink() {
  if (the_sink == nullptr) {
    the_sink = fopen("/dev/null", "w");
    if (the_sink == nullptr) abort();
    static char buffer[1 << 16];
    setvbuf(the_sink, buffer, _IOFBF, sizeof buffer);
  }
  return the_sink;
}

void reset_globals() {
  memset(sysram, 0, sizeof sysram);
  pfa = nullptr;
  seekpos = mem_base = mem_size = 0;
  snafile = nullptr;
  outname = nullptr;
  outfile = stdout;
  on_terminal = false;
  verbose = 0;
  for (const skip_letter &s : skip_letters) *s.flag = 0;
  memset(stack, 0, sizeof stack);
  sp = 0;
  srand(1);  // the generator's state at process start
  remember_lookups(false);
  listing_used = 0;
}

uint64_t list_all(bool verbose_mode, bool remembered) {
  FILE *saved = outfile;
  outfile = sink();
  verbose = verbose_mode ? 1 : 0;
  srand(1);  // every listing draws the same RAND values, as every run does
  remember_lookups(remembered);  // as the run does once the image is loaded
  digest = 0xCBF29CE484222325ull;
  for (const section &s : sections)  // the run's sections, in its order
    if (s.applies == nullptr || s.applies()) write_cut([&s] { list_section(s); });
  fflush(outfile);
  outfile = saved;
  return digest;
}

void write_cut(const std::function<void()> &part) {
  budget_left = section_budget;
  try {
    part();
    flush_listing();
  } catch (const budget_spent &) {
    listing_used = 0;  // the rest of the part is cut
    // How far the part got before the write that spent its budget depends on
    // when the buffer was written out (a remembered look-up's text goes into
    // the buffer in one piece, a fresh one a character at a time), and with it
    // the condition stack and the generator's draws: the next part starts
    // from the state a run starts from, whichever way the look-ups went.
    memset(stack, 0, sizeof stack);
    sp = 0;
    srand(1);
  }
  walk after;  // every walk of the part has ended, cut short or not
  if (after.level != 0) abort();
}

void each_machine(const uint8_t *data, size_t size, const std::function<void()> &fn) {
  static memory image;
  for (const load_geometry *m : {&spectrum_sna, &vice_c64, &cpc_sna}) {
    game_image(*m->machine, data, size, image);
    reset_globals();
    pfa = m->machine;
    memcpy(sysram + m->mem_base, image.data() + m->mem_base, m->mem_size);
    check_magic();
    fn();
  }
}

}  // namespace fuzz

// The output calls the programs make, wrapped: the same calls, charged to the
// section's budget when they write to the sink (the listing writes its buffer
// with fwrite; the companions write through stdio). Only this thread writes to
// the sink, so its characters skip the stream lock, which libFuzzer's own
// threads would otherwise make every putc take.
extern "C" {
int __real_putc(int c, FILE *f);
int __real_fputs(const char *s, FILE *f);
size_t __real_fwrite(const void *p, size_t size, size_t n, FILE *f);

int __wrap_putc(int c, FILE *f) {
  if (f != fuzz::the_sink) return __real_putc(c, f);
  unsigned char b = static_cast<unsigned char>(c);
  fuzz::charge(&b, 1);
  return putc_unlocked(c, f);
}

int __wrap_fputs(const char *s, FILE *f) {
  if (f != fuzz::the_sink) return __real_fputs(s, f);
  fuzz::charge(s, strlen(s));
  return fputs_unlocked(s, f);
}

size_t __wrap_fwrite(const void *p, size_t size, size_t n, FILE *f) {
  if (f != fuzz::the_sink) return __real_fwrite(p, size, n, f);
  fuzz::charge(p, size * n);
  return fwrite_unlocked(p, size, n, f);
}

int __wrap_fprintf(FILE *f, const char *fmt, ...) {
  char line[512];  // the listing's formatted pieces are a line or less
  va_list ap;
  va_start(ap, fmt);
  int n = f != fuzz::the_sink ? vfprintf(f, fmt, ap) : vsnprintf(line, sizeof line, fmt, ap);
  va_end(ap);
  if (f != fuzz::the_sink) return n;
  if (n < 0 || static_cast<size_t>(n) >= sizeof line) abort();
  fuzz::charge(line, static_cast<size_t>(n));
  fwrite_unlocked(line, 1, static_cast<size_t>(n), f);
  return n;
}
}
