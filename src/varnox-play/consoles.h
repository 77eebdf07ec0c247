// The two ways varnox-play meets the player: a transcript when standard
// input is not a terminal, and the terminal itself.
#pragma once

#include <cstdio>
#include <memory>

#include "engine/engine.h"

// Both keep SAVE from replacing the snapshot being played.
//
// Writes the screen to out: a screen clear as a form feed, and each line
// read echoed as typed. Keys are the first characters of lines; HOLD does
// not wait. Control characters in the game's text go to a terminal in caret
// notation.
std::unique_ptr<console> transcript_console(FILE *out, bool out_is_terminal,
                                            const char *snapshot);
// Prompts and reads on the terminal (with line editing and history where
// the build has libedit) and clears the screen. A key (HOLD's, QUIT's
// question's, the one before a new game) is read in single-key input, with
// what was typed before it thrown away: one keypress, an escape sequence
// whole, not shown; HOLD ends at it or at its time. At the end of the input
// the screen's line is ended. When log is not null, the session is kept
// there in the transcript's form: the screen as written, a clear as a form
// feed, each line as the engine took it and each key as a line.
std::unique_ptr<console> terminal_console(FILE *screen, FILE *log, const char *snapshot);
