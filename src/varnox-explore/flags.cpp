// Markers and counters: each one that a condition names, and each one the
// engine gives a meaning of its own, with every place that uses it.
#include "varnox-explore/game_index.h"
#include "varnox-explore/sections.h"

// GAC's run-time engine's own uses of markers and counters.
const engine_flag engine_flags[] = {
    {names::marker, 1, "Light: set at the start of every game; a room is described only while "
                       "marker 1 or marker 2 is set."},
    {names::marker, 2, "Light: a room is described while marker 1 or marker 2 is set; with "
                       "both reset the game says it is dark."},
    {names::marker, 3, "No score: while it is set, EXIT does not print the score."},
    {names::counter, 126, "TURN, the commands played, shares its bytes with counters 126 and "
                          "127."},
    {names::counter, 127, "TURN, the commands played, shares its bytes with counters 126 and "
                          "127."},
};
// Counted here, where the array's size is known: the header declares engine_flags without a bound,
// so read_index could not work it out for itself.
const size_t engine_flag_count = sizeof engine_flags / sizeof engine_flags[0];

// Kind and number must both match: marker 3 has a meaning, counter 3 gives null.
const char *engine_meaning(names kind, uint16_t n) {
  for (const engine_flag &f : engine_flags)
    if (f.kind == kind && f.number == n) return f.meaning;
  return nullptr;
}

namespace {

void flag_entries(page_writer &w, names kind, const std::array<bool, 256> &entry) {
  const char *title = kind == names::marker ? "Marker " : "Counter ";
  w.markup(kind == names::marker ? "<h3>Markers</h3>\n" : "<h3>Counters</h3>\n");
  // n is wider than a byte so that it can reach 256 and end the loop.
  for (unsigned n = 0; n < 256 && !w.full(); n++) {
    if (!entry[n]) continue;
    open_entry(w, kind, static_cast<uint16_t>(n), title);
    if (const char *meaning = engine_meaning(kind, static_cast<uint16_t>(n))) {
      w.markup("<p class=\"engine\">The engine's own: ");
      // The meaning is written as markup, not escaped, so the texts in engine_flags must be valid
      // HTML as they stand.
      w.markup(meaning);
      w.markup("</p>\n");
    }
    w.markup("<dl>\n");
    close_entry_with_uses(w, kind, static_cast<uint16_t>(n));
  }
  computed_uses(w, kind);
}

}  // namespace

// Both arrays come from read_index, which marks the numbers that conditions name and those in
// engine_flags; a number left unmarked gets no entry here.
void flags(page_writer &w) {
  flag_entries(w, names::marker, w.index.marker_entry);
  flag_entries(w, names::counter, w.index.counter_entry);
}
