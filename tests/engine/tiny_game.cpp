/*
 * Builds a small game image from the condition sources a test supplies, plays it or a snapshot
 * file against scripted input, and hands back the screen text and trace as strings. Both ways of
 * playing first load the one shared image and then run the engine on whatever it holds, so each
 * call replaces the game loaded before.
 */
#include "tiny_game.h"

#include <gtest/gtest.h>

#include "loaded.h"
#include "world/world.h"

namespace engine_test {

gac::image tiny::build() const {
  gac::image g(gac::machine::spectrum);
  g.closed_texts(as_gac_stores).words_as_stored(as_gac_stores);
  // Holds every word that the vocabulary and texts below use.
  g.dictionary({"AND", "THEN", "NORTH", "N", "SOUTH", "S", "GET", "DROP", "LIST", "LOOK", "SCORE",
                "LAMP", "BOX", "KEY", "COIN", "IT", "QUICKLY", "ONE", "TWO", "HALL", "CELLAR",
                "NOTHING", "WHAT", "NOW", "YOU", "CAN'T", "PARDON", "ANOTHER", "GAME", "SURE",
                "GOT", "NOT", "SEE", "TOO", "HEAVY", "IN", "TURNS", "DARK", "NOWHERE", "ALSO",
                "OKAY", "HOOK"});
  g.verbs({{1, "NORTH"}, {1, "N"}, {2, "SOUTH"}, {2, "S"}, {3, "GET"}, {4, "DROP"}, {7, "LIST"},
           {5, "LOOK"}, {6, "SCORE"}});
  g.nouns({{1, "LAMP"}, {2, "BOX"}, {3, "KEY"}, {4, "COIN"}, {5, "HOOK"}, {255, "IT"}});
  g.adverbs({{1, "QUICKLY"}});
  g.messages({{1, "ONE"},
              {2, "TWO"},
              {238, "NOTHING"},
              {240, "WHAT NOW?"},
              {241, "YOU CAN'T."},
              {242, "PARDON?"},
              {243, "ANOTHER GAME?"},
              {244, "SURE?"},
              {245, "GOT IT."},
              {246, "NOT GOT."},
              {247, "CAN'T SEE."},
              {248, "TOO HEAVY."},
              {249, "SCORE "},
              {250, " IN "},
              {251, "DARK."},
              {252, "NOWHERE."},
              {253, " ALSO: "},
              {254, "OKAY "},
              {255, " TURNS."}});
  // Each entry gives number, weight, room and name, so the BOX weighs 200 and lies in room 1.
  g.objects({{1, 5, 1, "LAMP"}, {2, 200, 1, "BOX"}, {3, 1, 2, "KEY"}, {4, 0, 0, "COIN"}});
  // An exit pairs a verb with a destination: {6, 0} makes SCORE lead to room 0.
  g.rooms({{1, 0, {{1, 2}}, "HALL."}, {2, 0, {{2, 1}, {6, 0}}, "CELLAR."}});
  g.high_priority(gac::condition_source(high));
  // Byte code takes precedence: when both are set, the source in low is ignored.
  if (!low_code.empty()) g.low_priority(low_code);
  else g.low_priority(gac::condition_source(low));
  std::vector<gac::local_block> blocks;
  if (!local1.empty()) blocks.push_back({1, gac::condition_source(local1)});
  if (!local2.empty()) blocks.push_back({2, gac::condition_source(local2)});
  g.local(blocks);
  g.start_room(1);
  return g;
}

namespace {

class lines_console final : public console {
 public:
  explicit lines_console(const std::vector<std::string> &lines) : lines_(lines) {}
  void write(const char *text, size_t n) override { screen.append(text, n); }
  // A form feed marks the clear and keeps the text before it.
  void clear_screen() override { screen += '\f'; }
  bool read_line(const std::string &, std::string &line) override {
    // Running out of lines is reported as end of input.
    if (next_ >= lines_.size()) return false;
    line = lines_[next_++];
    return true;
  }

  std::string screen;

 private:
  // Held by reference, so the caller's vector must outlive the console.
  const std::vector<std::string> &lines_;
  size_t next_ = 0;
};

// Plays the game loaded into the image.
result played_loaded(const std::vector<std::string> &lines, play_options o) {
  remember_lookups(true);
  lines_console c(lines);
  char *trace = nullptr;
  size_t trace_size = 0;
  FILE *t = open_memstream(&trace, &trace_size);
  // Replaces any trace stream the caller set.
  o.trace = t;
  {
    // The inner scope destroys the play while its trace stream is still open.
    play p(c, o);
    p.run();
  }
  // Closing flushes the stream and settles trace and trace_size, so the buffer is read only
  // afterwards, then freed here.
  fclose(t);
  result r{c.screen, std::string(trace, trace_size)};
  free(trace);
  remember_lookups(false);
  return r;
}

}  // namespace

result played(const gac::image &g, const std::vector<std::string> &lines, uint32_t seed,
              unsigned width) {
  play_options o;
  o.seed = seed;
  o.width = width;
  return played(g, lines, o);
}

result played(const gac::image &g, const std::vector<std::string> &lines, play_options o) {
  gac::load(g);
  return played_loaded(lines, o);
}

result played_snapshot(const std::string &path, const std::vector<std::string> &lines,
                       play_options o) {
  load_snapshot(path.c_str());
  return played_loaded(lines, o);
}

std::string after_first(const result &r, const std::vector<std::string> &lines) {
  // Relies on message 240's wording, and at() throws if lines is empty. For "look", a screen
  // ending "WHAT NOW?look\nONE\nWHAT NOW?" yields "ONE\nWHAT NOW?".
  std::string echo = "WHAT NOW?" + lines.at(0) + "\n";
  size_t at = r.screen.find(echo);
  // Returns the whole screen, so a failed comparison shows what was played.
  if (at == std::string::npos) return "(no first command in: " + r.screen + ")";
  return r.screen.substr(at + echo.size());
}

}  // namespace engine_test
