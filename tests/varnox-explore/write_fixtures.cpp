// Writes the explorer's test games into the directory it is given, for the
// browser tests: hostile.sna.
#include <cstdio>
#include <string>

#include "games.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    fputs("usage: explore_fixtures DIRECTORY\n", stderr);
    return 2;
  }
  explore_test::hostile_game().write(std::string(argv[1]) + "/hostile.sna");
  return 0;
}
