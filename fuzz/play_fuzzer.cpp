// Fuzzes the engine: each machine's image of the input (as the listing
// fuzzer makes it, see chunks.h) played with a script of commands built from
// the game's own vocabulary, and with the odd lines a player types (AND and
// THEN, IT, separators, a line past the engine's length, an empty line, the
// keys Y and N), traced on the first machine. A game may write without end
// within its bounds (thousands of messages of thousands of characters a
// turn), so the screen is cut after a budget, as the listing's sections are.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "chunks.h"
#include "engine/engine.h"
#include "harness.h"
#include "text/decoder.h"
#include "world/world.h"

namespace {

struct budget_spent {};

class script_console final : public console {
 public:
  explicit script_console(const std::vector<std::string> &lines) : lines_(lines) {}
  void write(const char *, size_t n) override { spend(n); }
  void clear_screen() override { spend(1); }
  bool read_line(const std::string &, std::string &line) override {
    if (next_ >= lines_.size()) return false;
    line = lines_[next_++];
    return true;
  }
  // Saved games stay in memory, for the run's LOADs.
  const char *save_file(const std::string &name, const std::string &bytes) override {
    files_[name] = bytes;
    return nullptr;
  }
  const char *load_file(const std::string &name, std::string &bytes) override {
    auto f = files_.find(name);
    if (f == files_.end()) return "File not found";
    bytes = f->second;
    return nullptr;
  }

 private:
  std::map<std::string, std::string> files_;
  void spend(size_t n) {
    written_ += n;
    if (written_ > (1u << 20)) throw budget_spent{};
  }
  const std::vector<std::string> &lines_;
  size_t next_ = 0;
  size_t written_ = 0;
};

// A token's first characters: a damaged dictionary's tokens may run for
// thousands.
struct word_sink {
  std::string &word;
  bool put(uint8_t c) {
    word += static_cast<char>(c);
    return word.size() < 20;
  }
};

// Up to `most` of a word table's words, as the dictionary holds them.
std::vector<std::string> words_of(uint16_t table, size_t most) {
  std::vector<std::string> words;
  word_walk walk(table);
  for (word_entry e; words.size() < most && walk.next(e);) {
    std::string w;
    word_sink sink{w};
    put_token_chars_into(find_token(e.token), sink);
    words.push_back(w);
  }
  if (words.empty()) words.push_back("X");
  return words;
}

std::vector<std::string> script() {
  std::vector<std::string> verbs = words_of(verb_table(), 12);
  std::vector<std::string> nouns = words_of(noun_table(), 12);
  std::vector<std::string> adverbs = words_of(adverb_table(), 3);
  std::vector<std::string> lines;
  for (size_t i = 0; i < 24; i++) {
    std::string v = verbs[i % verbs.size()], n = nouns[(i * 7) % nouns.size()];
    switch (i % 6) {
      case 0: lines.push_back(v); break;
      case 1: lines.push_back(v + " " + n); break;
      case 2: lines.push_back(n + " " + v + " " + adverbs[i % adverbs.size()]); break;
      case 3: lines.push_back(v + " " + n + " and " + v + " it. " + v + ",then " + n); break;
      case 4: lines.push_back("y"); break;
      case 5: lines.push_back("n"); break;
    }
  }
  lines.push_back("");
  lines.push_back(std::string(300, 'x') + " " + verbs[0]);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static FILE *null_trace = fopen("/dev/null", "w");
  bool first = true;
  fuzz::each_machine(data, size, [&] {
    remember_lookups(true);  // as varnox-play does once the image is loaded
    std::vector<std::string> lines = script();
    script_console c(lines);
    play_options o;
    o.trace = first ? null_trace : nullptr;
    first = false;
    try {
      play game(c, o);
      game.run();
    } catch (const budget_spent &) {
    }
  });
  return 0;
}
