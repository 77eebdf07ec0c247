// A minimal example game for the Spectrum: two rooms, a lamp, a message and a
// few words, enough to show every section of a listing.
#include <cstdio>

#include "game.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s SNAPSHOT\n", argv[0]);
    return 2;
  }
  gac::image g(gac::machine::spectrum);
  g.dictionary({"YOU", "ARE", "IN", "A", "DARK", "CAVE", "BRIGHT", "HALL", "BRASS", "LAMP",
                "GET", "TAKE", "DROP", "NORTH", "SOUTH", "QUICKLY", "IT", "IS", "TOO",
                "HEAVY", "OK"});
  g.verbs({{1, "GET"}, {1, "TAKE"}, {2, "DROP"}});
  g.nouns({{1, "LAMP"}, {2, "NORTH"}, {3, "SOUTH"}});
  g.adverbs({{1, "QUICKLY"}});
  g.messages({{1, "OK."}, {2, "It is too heavy!"}});
  g.objects({{1, 2, 1, "A brass lamp."}});
  g.rooms({{1, 1, {{1, 2}}, "You are in a dark cave."},
           {2, 2, {{2, 1}}, "You are in a bright hall."}});
  g.high_priority("PUSH 1 VERB PUSH 1 NOUN AND PUSH 1 GET PUSH 1 MESS END");
  g.local({{1, "PUSH 2 NOUN PUSH 2 GOTO END"}});
  g.low_priority("PUSH 2 MESS END");
  g.pictures({{1, "INK 7 PLOT 16 32 LINE 16 32 100 32", {}},
              {2, "BORDER 1 RECT 10 10 200 100", {}}});
  g.start_room(1);
  g.write(argv[1]);
  return 0;
}
