// How the listing writes: every byte of it gathers in one buffer, which goes
// to `outfile` whenever it fills and once the listing is complete
// (flush_listing). Each character goes into the buffer as it is decoded and
// each fixed piece of a line in one copy; written through the C library
// instead, a character at a time, the listing would spend more time in its
// stream's bookkeeping than in everything else it does.
//
// Nothing may write to `outfile` but through these calls, or it would get
// ahead of what the buffer still holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "varnox/varnox.h"

// 128 KB, of which a listing's first megabyte uses sixteen kilobytes at a
// time: every page of the buffer costs the run a fault the first time it is
// written, as much as a few writes do, and only a long listing makes up for
// them with the writes the whole buffer saves. The fuzz targets build the
// listing with a small buffer, as their harness charges each section for what
// reaches the stream.
#ifndef VARNOX_LISTING_BUFFER
#define VARNOX_LISTING_BUFFER (128 << 10)
#endif
constexpr size_t listing_capacity = VARNOX_LISTING_BUFFER;
constexpr size_t listing_first_room = listing_capacity < (16 << 10) ? listing_capacity : 16 << 10;
extern char listing_buffer[listing_capacity];
extern size_t listing_used;
extern size_t listing_room;  // how much of the buffer is filled before it is written

// Writes what the buffer holds to `outfile` and empties it.
void flush_listing();

// Lists one section, which may send section_bound bytes (image.h) to
// `outfile`; returns true when it would have sent more and was cut there,
// with "..." and a line end. The count is taken as the buffer is written
// out, as it is once more when the section ends, so that the writes into
// the buffer count nothing; a write out that reaches past the bound writes
// what fits and the mark, then ends the section's walks by unwinding them
// (an exception of its own, which this catches).
bool list_bounded(void (*list)());

inline void put_char(char c) {
  if (listing_used == listing_room) flush_listing();
  listing_buffer[listing_used++] = c;
}

// A piece longer than the buffer's room (none of the listing's are) goes
// straight to the stream after what the buffer holds.
void put_long(const char *s, size_t n);

inline void put_bytes(const char *s, size_t n) {
  if (n > listing_room - listing_used) {
    put_long(s, n);
    return;
  }
  memcpy(listing_buffer + listing_used, s, n);
  listing_used += n;
}

inline void put_str(const char *s) { put_bytes(s, strlen(s)); }

// The first n bytes of a block of `size` (n at most size, size at most
// listing_first_room). Called with a
// constant size, the copy of the whole block is a few instructions, where a
// copy of n bytes would be a call.
inline void put_first(const char *block, size_t size, size_t n) {
  if (size > listing_room - listing_used) flush_listing();
  memcpy(listing_buffer + listing_used, block, size);
  listing_used += n;
}

// Makes room for n more bytes (n at most listing_first_room) and returns
// where they go; the caller writes them there and adds them to listing_used.
inline char *room_for(size_t n) {
  if (n > listing_room - listing_used) flush_listing();
  return listing_buffer + listing_used;
}

// Ends a piece written in place at room_for's place: the buffer now holds
// everything before `at`.
inline void advance_to(const char *at) { listing_used = static_cast<size_t>(at - listing_buffer); }

// The numbers 00 to 99, two digits each.
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes v in decimal at `at`, where ten bytes have room (beyond the number's
// own digits some may be written over); returns the end of the number.
char *decimal_at(char *at, unsigned v);

// The numbers 0 to 255 in decimal, each in three characters and its length.
struct byte_decimal {
  char digits[3];
  uint8_t length;
};
inline constexpr std::array<byte_decimal, 256> byte_decimals = [] {
  std::array<byte_decimal, 256> t{};
  for (unsigned v = 0; v < 256; v++) {
    byte_decimal &d = t[v];
    if (v >= 100) d.digits[d.length++] = static_cast<char>('0' + v / 100);
    if (v >= 10) d.digits[d.length++] = static_cast<char>('0' + v / 10 % 10);
    d.digits[d.length++] = static_cast<char>('0' + v % 10);
  }
  return t;
}();

// Writes a byte in decimal at `at` (where four bytes have room); returns the
// end of what it wrote. The four bytes are copied whole and the end moved on
// by the length: the bytes of a picture's code come in every length, and a
// branch on it would guess wrong every other time.
inline char *byte_at(char *at, uint8_t v) {
  memcpy(at, &byte_decimals[v], 4);
  return at + byte_decimals[v].length;
}

// An unsigned number in decimal, as printf's %u writes it. Most of the
// listing's numbers are bytes and take the short way.
inline void put_decimal(unsigned v) {
  char *at = room_for(10);
  if (v < 10) {
    at[0] = static_cast<char>('0' + v);
    listing_used += 1;
  } else if (v < 100) {
    memcpy(at, digit_pairs + 2 * v, 2);
    listing_used += 2;
  } else if (v < 1000) {
    at[0] = static_cast<char>('0' + v / 100);
    memcpy(at + 1, digit_pairs + 2 * (v % 100), 2);
    listing_used += 3;
  } else {
    listing_used = static_cast<size_t>(decimal_at(at, v) - listing_buffer);
  }
}

// The low `digits` hexadecimal digits of v, in lower case with leading
// zeros, as printf's %02x and %04x write them.
inline void put_hex(unsigned v, int digits) {
  char *at = room_for(8);
  for (int i = digits - 1; i >= 0; i--, v >>= 4) at[i] = "0123456789abcdef"[v & 0xF];
  listing_used += static_cast<size_t>(digits);
}

// A formatted piece of the listing: printf's %u, %d and %s, and %02x and
// %04x, which is all the listing asks of a format.
void out(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
