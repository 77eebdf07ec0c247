// The engine as a WebAssembly module for the explorer's page: the page hands
// over the 64 KB image and the machine it is from, and then plays a session
// as a list of the lines and keys typed so far. Each call plays the session
// from the game's start with the same seed, through the engine's console,
// until the input runs out, and leaves what the page shows: the transcript
// (in varnox-play's form: a clear is a form feed, each line and key echoed
// as typed), the trace since the newest input was read, and a report (what
// the engine now waits for, the state, the HOLDs of the newest output).
// Replaying keeps the module free of any way to stop the engine in the
// middle of a turn: it waits for input only where the input ends. Undo is a
// replay of one input less; RAND repeats because the seed does.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "image/image.h"
#include "world/world.h"

#define EXPORT(name) __attribute__((export_name(#name)))
#define IMPORT(name) __attribute__((import_module("env"), import_name(#name)))

// The page's storage of SAVE's files (the browser's local storage), told
// which input the engine is at: a save or load made in replaying an earlier
// input is answered as it was the first time. Save: 0 when done. Load: the
// file's length (at most `room` bytes are copied), or -1 when there is none.
extern "C" IMPORT(save_file) int page_save_file(unsigned input, const char *name, size_t name_length,
                                                const char *bytes, size_t length);
extern "C" IMPORT(load_file) int page_load_file(unsigned input, const char *name, size_t name_length,
                                                char *bytes, size_t room);

namespace {

const platform_info *const machines[] = {&Spectrum, &C64, &CPC};

struct session {
  std::string input;  // the lines and keys typed, each ended by a new line
  std::string transcript, trace, report;
  std::vector<std::pair<size_t, unsigned>> holds;  // of the newest input's output
  std::string reads;  // how each input was read: L a line, K a key
  bool waiting_for_key = false;
};
session s;

ssize_t add_to_trace(void *, const char *text, size_t n) {
  s.trace.append(text, n);
  return static_cast<ssize_t>(n);
}

class page_console final : public console {
 public:
  page_console(FILE *trace) : trace_(trace) {
    for (size_t at = 0; at < s.input.size();) {
      size_t end = s.input.find('\n', at);
      if (end == std::string::npos) end = s.input.size();
      inputs_.emplace_back(s.input.data() + at, end - at);
      at = end + 1;
    }
  }
  void write(const char *text, size_t n) override { s.transcript.append(text, n); }
  void clear_screen() override { s.transcript += '\f'; }
  bool read_line(const std::string &, std::string &line) override { return next('L', line); }
  bool read_key(char &key, std::string &shown) override {
    if (!next('K', shown)) return false;
    key = shown.empty() ? '\r' : shown[0];
    return true;
  }
  void hold(unsigned centiseconds) override {
    if (newest()) s.holds.emplace_back(s.transcript.size(), centiseconds);
  }
  const char *save_file(const std::string &name, const std::string &bytes) override {
    if (page_save_file(index(), name.data(), name.size(), bytes.data(), bytes.size()) != 0)
      return "Cannot save";
    return nullptr;
  }
  const char *load_file(const std::string &name, std::string &bytes) override {
    bytes.resize(save_file_size + 1);  // a longer file is not a saved game
    int n = page_load_file(index(), name.data(), name.size(), bytes.data(), bytes.size());
    if (n < 0) return "File not found";
    bytes.resize(std::min(bytes.size(), static_cast<size_t>(n)));
    return nullptr;
  }

 private:
  bool next(char how, std::string &line) {
    if (next_ == inputs_.size()) {
      s.waiting_for_key = how == 'K';
      return false;
    }
    line.assign(inputs_[next_++]);
    s.reads += how;
    if (newest()) {
      // The trace shows what the newest input did.
      fflush(trace_);
      s.trace.clear();
    }
    return true;
  }
  bool newest() const { return next_ == inputs_.size(); }
  unsigned index() const { return static_cast<unsigned>(next_ - 1); }

  FILE *trace_;
  std::vector<std::string_view> inputs_;
  size_t next_ = 0;
};

void number(std::string &out, unsigned long n) { out += std::to_string(n); }

// The report, as JSON: only numbers and fixed words, so nothing needs escaping.
void write_report(const game_state &g) {
  std::string &r = s.report;
  r = "{\"waiting\":\"";
  r += s.waiting_for_key ? "key" : "line";
  r += "\",\"reads\":\"" + s.reads + "\",\"room\":";
  number(r, g.room);
  r += ",\"turn\":";
  number(r, g.turn());
  const char *sep = "";
  r += ",\"markers\":[";
  for (unsigned n = 0; n < 256; n++)
    if (g.markers.test(n)) r += sep, number(r, n), sep = ",";
  r += "],\"counters\":{";
  sep = "";
  for (unsigned n = 0; n < 128; n++)
    if (g.counters[n] != 0) r += sep, r += '"', number(r, n), r += "\":", number(r, g.counters[n]), sep = ",";
  r += "},\"carried\":[";
  sep = "";
  record object;
  for (unsigned n = 1; n < 256; n++)
    if ((g.location[n] & 0xFF00) == carried_room && object_numbered(n, object))
      r += sep, number(r, n), sep = ",";
  r += "],\"here\":[";
  sep = "";
  for (unsigned n = 1; n < 256; n++)
    if (g.location[n] == g.room && object_numbered(n, object)) r += sep, number(r, n), sep = ",";
  r += "],\"holds\":[";
  sep = "";
  for (auto [at, centiseconds] : s.holds)
    r += sep, r += '[', number(r, at), r += ',', number(r, centiseconds), r += ']', sep = ",";
  r += "]}";
}

const std::string *outputs[] = {&s.transcript, &s.trace, &s.report};

}  // namespace

extern "C" {

// Where the page writes the 64 KB image.
EXPORT(image) uint8_t *image() { return sysram; }

// The image written, from machine 0 (ZX Spectrum), 1 (C64) or 2 (Amstrad
// CPC): false for another number.
EXPORT(image_loaded) bool image_loaded(unsigned machine) {
  if (machine >= std::size(machines)) return false;
  pfa = machines[machine];
  remember_lookups(true);
  return true;
}

// Room for the session's input, `length` bytes: each line or key typed
// followed by a new line.
EXPORT(input) char *input(size_t length) {
  s.input.resize(length);
  return s.input.data();
}

// Plays the session from the start; then output(0) is the transcript,
// output(1) the newest input's trace and output(2) the report.
EXPORT(play_session) void play_session(uint32_t seed, unsigned width) {
  s.transcript.clear();
  s.trace.clear();
  s.holds.clear();
  s.reads.clear();
  s.waiting_for_key = false;
  FILE *trace = fopencookie(nullptr, "w", {nullptr, add_to_trace, nullptr, nullptr});
  play_options o;
  o.seed = seed & 0xFFFFFF;
  o.width = width;
  o.trace = trace;
  game_state end;
  {
    page_console c(trace);
    play game(c, o);
    game.run();
    end = game.state;
  }
  fclose(trace);
  write_report(end);
}

EXPORT(output) const char *output(unsigned which) {
  return which < std::size(outputs) ? outputs[which]->data() : nullptr;
}
EXPORT(output_length) size_t output_length(unsigned which) {
  return which < std::size(outputs) ? outputs[which]->size() : 0;
}

}  // extern "C"
