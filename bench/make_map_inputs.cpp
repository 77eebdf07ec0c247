// Writes the snapshots that bench/maps draws beside full.sna: games of many
// rooms joined by exits in random compass directions to random rooms, whose
// geography no grid can hold.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game.h"

namespace {

// The same pseudo-random numbers on every build, so every build writes the
// same files.
struct lcg {
  uint32_t s;
  int next(int n) {
    s = s * 1103515245u + 12345u;
    return static_cast<int>((s >> 16) % static_cast<uint32_t>(n));
  }
  int between(int lo, int hi) { return lo + next(hi - lo + 1); }
};

// `rooms` rooms, each with between `least` and `most` exits, each by one of
// the eight compass words, up or down, to a room drawn at random.
gac::image random_exits(int rooms, int least, int most, uint32_t seed) {
  const std::vector<std::string> words = {"NORTH",     "SOUTH",     "EAST",      "WEST",
                                          "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST",
                                          "UP",        "DOWN"};
  gac::image g(gac::machine::spectrum);
  std::vector<std::string> tokens = words;
  g.dictionary(tokens);
  std::vector<gac::vocab_entry> verbs;
  for (size_t i = 0; i < words.size(); i++) verbs.push_back({static_cast<int>(i + 1), words[i]});
  g.verbs(verbs);
  lcg r{seed};
  std::vector<gac::room> list;
  for (int i = 1; i <= rooms; i++) {
    gac::room room{i, 0, {}, ""};
    int exits = r.between(least, most);
    for (int e = 0; e < exits; e++) room.exits.push_back({r.between(1, 10), r.between(1, rooms)});
    list.push_back(room);
  }
  g.rooms(list);
  g.start_room(1);
  return g;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  std::filesystem::create_directories(dir);
  // full.sna's size and shape of geography, with compass words
  random_exits(194, 1, 4, 77).write(dir + "/map-random-194.sna");
  // the hostile one: 1,000 rooms with 5 random exits each
  random_exits(1000, 5, 5, 5).write(dir + "/map-random-1000.sna");
  return 0;
}
