// Markers and counters: each one the engine gives a meaning of its own.
#include "varnox-explore/sections.h"

namespace {

struct engine_flag {
  const char *kind;  // "marker" or "counter"
  unsigned number;
  const char *meaning;
};

// GAC's run-time engine's own uses of markers and counters.
const engine_flag engine_flags[] = {
    {"marker", 1, "Light: set at the start of every game; a room is described only while "
                  "marker 1 or marker 2 is set."},
    {"marker", 2, "Light: a room is described while marker 1 or marker 2 is set; with both "
                  "reset the game says it is dark."},
    {"marker", 3, "No score: while it is set, EXIT does not print the score."},
    {"counter", 126, "The low byte of TURN, the turns played, which shares its bytes."},
    {"counter", 127, "The high byte of TURN, the turns played, which shares its bytes."},
};

}  // namespace

void flags(page_writer &w) {
  for (const engine_flag &f : engine_flags) {
    open_entry(w, f.kind, f.number, f.kind[0] == 'm' ? "Marker " : "Counter ");
    w.markup("<p class=\"engine\">");
    w.markup(f.meaning);
    w.markup("</p>\n");
    close_entry(w);
  }
}
