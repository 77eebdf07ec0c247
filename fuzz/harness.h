// What both fuzz targets share: a fresh start for the program's global state
// before each input, a listing sink, and the whole listing in its run order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace fuzz {

// Puts every global the program keeps back as it is when the process starts:
// the image, the descriptor, the load geometry, the options, the value stack,
// the remembered look-ups, the listing's buffer and the never-seeded random
// generator. (The walks'
// records need no reset: each walk starts afresh by design.)
void reset_globals();

// A stream that discards everything written to it.
FILE *sink();

// Lists every section of the loaded image to the sink, in the run's order
// and through the run's list_section (the font only on the Spectrum; the
// section's own bound of 4 MiB is never reached before the budget below),
// plain or verbose, with look-ups remembered
// as in a run or, with `remembered` false, walked afresh each time; returns a
// digest of everything written, so that the two ways can be compared.
//
// A damaged image can make a section's listing run to hundreds of megabytes
// (a token without its last-character bit runs on through the whole image, and
// a table can hold thousands of entries that name it), all as the listing is
// meant to be, and at fuzzing speed each such input would take seconds. So
// each section is cut once it has written `section_budget` bytes to the sink:
// the listing's buffer (a small one in the fuzz build) reaches the sink
// through fwrite, which the targets link wrapped (-Wl,--wrap=fwrite), and the
// wrapper throws once the budget is spent; the exception unwinds the
// program's frames in the ordinary way (walks end through their destructors)
// and the next section starts. The program is compiled with -fno-builtin for
// this, so that the compiler does not take the C library's output calls for
// calls that never throw. Time spent without writing is not cut, so a listing
// that is slow for its size still shows up as a timeout.
constexpr long section_budget = 4 << 10;
uint64_t list_all(bool verbose_mode, bool remembered = true);

// Runs one part of a program's output, which writes to sink(), cut in the
// same way once it has written section_budget bytes; its bytes go into the
// digest that list_all returns.
void write_cut(const std::function<void()> &part);

// For each of the three machines in turn: makes the input a game image for
// it (see chunks.h), resets the program's state, loads the range the
// machine's snapshot loads as loading would, checks the punctuation table
// (always in place) and calls fn.
void each_machine(const uint8_t *data, size_t size, const std::function<void()> &fn);

}  // namespace fuzz
