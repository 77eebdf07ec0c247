// Bounded walks: one bit per image position for each level of nesting. A
// walk clears the bits it set when it ends (all of them lie between the
// lowest and the highest position it visited), so the next walk of its level
// starts with none set. Eight kilobytes a level: a listing touches few pages
// of them, and a fresh page costs a run more than a thousand visits do.
#include <cstdlib>
#include <cstring>

#include "image/image.h"

namespace {

// The deepest nesting the listings reach is two: a local condition table and
// one room's code block.
constexpr int max_depth = 8;

uint64_t visited[max_depth][65536 / 64];
int depth = 0;

}  // namespace

walk::walk() : level(depth++) {
  if (level >= max_depth) abort();  // a listing nests deeper than it can
}

walk::~walk() {
  if (lowest <= highest)
    memset(&visited[level][lowest / 64], 0, (highest / 64 - lowest / 64 + 1) * sizeof(uint64_t));
  depth--;
}

bool walk::first_visit(uint16_t pos) {
  uint64_t &word = visited[level][pos / 64];
  uint64_t bit = uint64_t{1} << (pos % 64);
  if (word & bit) return false;
  word |= bit;
  if (pos < lowest) lowest = pos;
  if (pos > highest) highest = pos;
  return true;
}
