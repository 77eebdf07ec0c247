// A tiny game for the engine's tests, and a console that plays it from a
// list of lines and keeps the screen as a transcript.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "game.h"

namespace engine_test {

// Two rooms: 1 (HALL, north to 2) and 2 (CELLAR, south to 1, and SCORE to
// room 0, which the table lacks). Objects: 1 LAMP
// (weight 5, room 1), 2 BOX (200, room 1), 3 KEY (1, room 2), 4 COIN (0,
// nowhere). Verbs: 1 NORTH N, 2 SOUTH S, 3 GET, 4 DROP, 7 LIST, 5 LOOK (LIST
// before LOOK in the table), 6 SCORE. Nouns: 1 LAMP, 2 BOX, 3 KEY, 4 COIN,
// 5 HOOK (no object), 255 IT. Adverb 1 QUICKLY. Messages 1 ONE, 2 TWO, and every system
// message, short: 240 is "WHAT NOW?".
struct tiny {
  tiny(std::string h, std::string l, std::string local = "", std::string local_2 = "")
      : high(std::move(h)), low(std::move(l)), local1(std::move(local)),
        local2(std::move(local_2)) {}
  std::string high, low;
  std::string local1;  // room 1's block, source form; empty for none
  std::string local2;  // room 2's, after room 1's in the table
  gac::bytes low_code;  // byte code for the low-priority table, when not empty
  // Stored as GAC's editor stores a game: each text closed by a word of
  // punctuation entry 0, each word reference in mode 2. Otherwise a text
  // ends with its record and a reference is the token number alone.
  bool as_gac_stores = false;
  gac::image build() const;
};

struct result {
  std::string screen;  // the transcript
  std::string trace;   // --trace's lines
};

// Plays the game (loaded into the image) with these lines as the input.
result played(const gac::image &g, const std::vector<std::string> &lines, uint32_t seed = 1,
              unsigned width = 40);
result played(const gac::image &g, const std::vector<std::string> &lines, play_options o);
// The same for the game of a snapshot file.
result played_snapshot(const std::string &path, const std::vector<std::string> &lines,
                       play_options o);
// The transcript after the first command's echo: what that command and the
// later ones did.
std::string after_first(const result &r, const std::vector<std::string> &lines);

}  // namespace engine_test
