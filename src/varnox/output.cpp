// The listing's buffer and its formatted output.
#include "varnox/output.h"

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "cli/cli.h"
#include "image/image.h"
#include "varnox/options.h"

char listing_buffer[listing_capacity];
size_t listing_used = 0;
size_t listing_room = listing_first_room;

namespace {
constexpr size_t long_listing = 1 << 20;
size_t listing_written = 0;  // until it reaches long_listing

// What the section being listed may still send to `outfile` (list_bounded);
// outside a section, no bound.
constexpr size_t unbounded = SIZE_MAX;
size_t section_left = unbounded;
struct section_cut {};

// The first write that fails ends the run: a listing that cannot reach its
// file is not worth making to its end.
void send(const char *s, size_t n) {
  if (fwrite(s, 1, n, outfile) != n) write_failed(outname, errno);
}

// Sends what the section may still write of s, then the cut mark, and ends
// the section.
[[noreturn]] __attribute__((noinline)) void cut_section(const char *s) {
  size_t n = section_left;
  section_left = unbounded;
  send(s, n);
  send("...\n", 4);
  throw section_cut{};
}

void write_listing(const char *s, size_t n) {
  if (n > section_left) cut_section(s);
  section_left -= n;
  send(s, n);
}

}  // namespace

void flush_listing() {
  size_t n = listing_used;
  listing_used = 0;
  if (listing_room < listing_capacity && (listing_written += n) >= long_listing)
    listing_room = listing_capacity;
  if (n != 0) write_listing(listing_buffer, n);
}

void put_long(const char *s, size_t n) {
  flush_listing();
  if (n <= listing_room) {
    put_bytes(s, n);
    return;
  }
  write_listing(s, n);
}

bool list_bounded(void (*list)()) {
  // What the buffer holds already belongs to the sections before, and goes
  // out with this one's first write.
  section_left = section_bound + listing_used;
  bool cut = false;
  try {
    list();
    flush_listing();  // what the section leaves in the buffer counts as well
  } catch (const section_cut &) {
    cut = true;
  } catch (...) {
    section_left = unbounded;
    throw;
  }
  section_left = unbounded;
  return cut;
}

char *decimal_at(char *at, unsigned v) {
  // Counted without branches: a listing's numbers come in every length, and
  // a branch that guesses wrong costs more than the count.
  int length = 1 + (v >= 10) + (v >= 100) + (v >= 1000) + (v >= 10000);
  if (v <= 0xFFFF) {
    // Most of them are words: all five digits, leading zeros and all, then
    // as many of the last ones as the number has.
    char digits[9];  // five digits and the four bytes the copy may take after them
    digits[0] = static_cast<char>('0' + v / 10000);
    unsigned rest = v % 10000;
    memcpy(digits + 1, digit_pairs + 2 * (rest / 100), 2);
    memcpy(digits + 3, digit_pairs + 2 * (rest % 100), 2);
    memcpy(at, digits + 5 - length, 5);  // past its length, written over
    return at + length;
  }
  length += v >= 100000;
  for (unsigned rest = v / 1000000; rest != 0; rest /= 10) length++;
  char *end = at + length;
  for (; v >= 100; v /= 100) {
    end -= 2;
    memcpy(end, digit_pairs + 2 * (v % 100), 2);
  }
  if (v >= 10)
    memcpy(end - 2, digit_pairs + 2 * v, 2);
  else
    end[-1] = static_cast<char>('0' + v);
  return at + length;
}

namespace {

char *hex_at(char *at, unsigned v, int digits) {
  for (int i = digits - 1; i >= 0; i--, v >>= 4) at[i] = "0123456789abcdef"[v & 0xF];
  return at + digits;
}

}  // namespace

void out(const char *fmt, ...) {
  // A number takes at most ten characters, and its conversion two or four of
  // the format: five times the format is room for everything but a %s.
  char *at = room_for(5 * strlen(fmt));
  va_list ap;
  va_start(ap, fmt);
  for (const char *f = fmt; *f != '\0';) {
    if (*f != '%') {
      *at++ = *f++;
      continue;
    }
    switch (f[1]) {
      case 'u': at = decimal_at(at, va_arg(ap, unsigned)); break;
      case 'd': {
        int v = va_arg(ap, int);
        if (v < 0) *at++ = '-';
        at = decimal_at(at, v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v));
        break;
      }
      case 's': {
        advance_to(at);
        put_str(va_arg(ap, const char *));
        at = room_for(5 * strlen(f));
        break;
      }
      case '0':  // %02x or %04x
        at = hex_at(at, va_arg(ap, unsigned), f[2] - '0');
        f += 2;
        break;
    }
    f += 2;
  }
  va_end(ap);
  advance_to(at);
}
