// The small game the object, room and look-up tests list: three objects (in a
// room, nowhere and carried), a room with three exits and one without, two
// messages and a noun table, on any machine.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game.h"
#include "run.h"

namespace world {

struct small_game {
  gac::image g;
  uint16_t objects, rooms, messages, nouns;

  explicit small_game(gac::machine m = gac::machine::spectrum) : g(m) {
    g.dictionary({"THE", "CAT", "A", "BRASS", "LAMP", "SMALL", "KEY", "YOU", "ARE", "IN",
                  "DARK", "HALL", "GARDEN"});
    // Object records are 5 header bytes and 2 per text word: 11, 11 and 9.
    objects = g.objects({{1, 3, 1, "A brass lamp"},
                         {2, 0, 0, "A small key"},
                         {3, 1, 0x7F00, "The cat"}});
    // Room 1 is 4 + 24 bytes: picture, three exits, their 0 and 6 words.
    rooms = g.rooms({{1, 3, {{1, 2}, {2, 9}, {3, 0}}, "You are in a dark hall"},
                     {2, 0x0104, {}, "A small garden"}});
    messages = g.messages({{1, "The cat"}, {2, "A small key"}});
    nouns = g.nouns({{1, "CAT"}, {5, "LAMP"}});
    g.start_room(1);
  }
};

using gac::hex4;

// The options that skip every section but those whose letters are given.
inline std::vector<std::string> only(const std::string &kept) { return gac::skip_all_but(kept); }

}  // namespace world
