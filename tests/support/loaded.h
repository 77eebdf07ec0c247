// Puts a built game into the program's memory image as loading would (only
// the range the machine's snapshot loads) and selects the machine's
// descriptor, for tests that call the library directly.
#pragma once

#include "game.h"

namespace gac {

void load(const image &g);

}  // namespace gac
