// Bounded walks: one stamp per image position for each level of nesting.
// A walk takes the next stamp of its level, so starting one costs nothing and
// its record of visited positions never needs clearing (but when the stamps
// wrap, once every 65,535 walks of a level).
#include <cstdlib>
#include <cstring>

#include "image/image.h"

namespace {

// The deepest nesting the listings reach is five: a local condition table,
// one room's code block, a room look-up in it, that room's exits, and a
// token's characters.
constexpr int max_depth = 8;

uint16_t visited[max_depth][65536];
uint16_t stamp[max_depth];
int depth = 0;

}  // namespace

walk::walk() : level(depth++) {
  if (level >= max_depth) abort();  // a listing nests deeper than it can
  if (++stamp[level] == 0) {
    memset(visited[level], 0, sizeof visited[level]);
    stamp[level] = 1;
  }
}

walk::~walk() { depth--; }

bool walk::first_visit(uint16_t pos) {
  uint16_t &seen = visited[level][pos];
  if (seen == stamp[level]) return false;
  seen = stamp[level];
  return true;
}
