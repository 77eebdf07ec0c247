// The explorer's test games, for its end-to-end tests and its browser tests.
#pragma once

#include "game.h"

namespace explore_test {

// A small game whose texts and words hold markup, script, quotes, an
// ampersand and control characters: a hall (room 1) whose description is a
// script element, and a cellar (room 2) north of it; message 1 and object 1
// hold the same words, a verb is an image with an error handler, a noun
// closes an attribute's quotes, and the local and high priority conditions
// name each of them.
gac::image hostile_game();

}  // namespace explore_test
