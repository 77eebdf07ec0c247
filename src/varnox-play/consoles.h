// The two ways varnox-play meets the player: a transcript when standard
// input is not a terminal, and the terminal itself.
#pragma once

#include <cstdio>
#include <memory>

#include "engine/engine.h"

// Writes the screen to out: a screen clear as a form feed, and each line
// read echoed as typed. Keys are the first characters of lines; HOLD does
// not wait. Control characters in the game's text go to a terminal in caret
// notation.
std::unique_ptr<console> transcript_console(FILE *out, bool out_is_terminal);
// Prompts and reads on the terminal (with line editing and history where
// the build has libedit), clears the screen, reads single keys and waits
// for HOLD.
std::unique_ptr<console> terminal_console(FILE *out);
