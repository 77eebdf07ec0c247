#include "harness.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "conditions/conditions.h"
#include "image/image.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "varnox/options.h"
#include "varnox/varnox.h"
#include "world/world.h"

namespace fuzz {

namespace {

int *const skip_flags[] = {&skipadverbs, &skipbeg,   &skiplcs,  &skipfont,
                           &skipgfx,     &skiphpcs,  &skiplpcs, &skipmsgs,
                           &skipnouns,   &skipobjs,  &skiprooms, &skipverbs};

FILE *the_sink = nullptr;
long budget_left = 0;  // bytes the current section may still write

struct budget_spent {};

// Charges n bytes written to f; once the section has used up its budget the
// section ends here.
void charge(FILE *f, long n) {
  if (f != the_sink) return;
  budget_left -= n;
  if (budget_left < 0) throw budget_spent{};
}

struct section {
  void (*list)();
  bool spectrum_only;
};

// The listing's sections, in the order the run writes them.
const section sections[] = {
    {verbs, false},   {nouns, false}, {adverbs, false},  {hpcs, false},
    {lcs, false},     {lpcs, false},  {objects, false},  {rooms, false},
    {messages, false}, {graphics, false}, {begin, false}, {font, true},
};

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
  verbose = 0;
  for (int *flag : skip_flags) *flag = 0;
  memset(stack, 0, sizeof stack);
  sp = 0;
  srand(1);  // the generator's state at process start
  remember_lookups(false);
}

void list_all(bool verbose_mode) {
  FILE *saved = outfile;
  outfile = sink();
  verbose = verbose_mode ? 1 : 0;
  remember_lookups(true);  // as the run does once the image is loaded
  for (const section &s : sections) {
    if (s.spectrum_only && pfa->type != 0) continue;
    budget_left = section_budget;
    try {
      s.list();
    } catch (const budget_spent &) {
    }
    walk after;  // every walk of the section has ended, cut short or not
    if (after.level != 0) abort();
  }
  fflush(outfile);
  outfile = saved;
}

}  // namespace fuzz

// The output calls the program makes, wrapped: the same calls, charged to the
// section's budget when they write to the sink. Only this thread writes to
// the sink, so its characters skip the stream lock, which libFuzzer's own
// threads would otherwise make every putc take.
extern "C" {
int __real_putc(int c, FILE *f);
int __real_fputs(const char *s, FILE *f);
size_t __real_fwrite(const void *p, size_t size, size_t n, FILE *f);

int __wrap_putc(int c, FILE *f) {
  if (f != fuzz::the_sink) return __real_putc(c, f);
  fuzz::charge(f, 1);
  return putc_unlocked(c, f);
}

int __wrap_fputs(const char *s, FILE *f) {
  if (f != fuzz::the_sink) return __real_fputs(s, f);
  fuzz::charge(f, static_cast<long>(strlen(s)));
  return fputs_unlocked(s, f);
}

size_t __wrap_fwrite(const void *p, size_t size, size_t n, FILE *f) {
  if (f != fuzz::the_sink) return __real_fwrite(p, size, n, f);
  fuzz::charge(f, static_cast<long>(size * n));
  return fwrite_unlocked(p, size, n, f);
}

int __wrap_fprintf(FILE *f, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = vfprintf(f, fmt, ap);
  va_end(ap);
  fuzz::charge(f, n);
  return n;
}
}
