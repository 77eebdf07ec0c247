// Running the real varnox-print, and taking its printout apart by section.
#pragma once

#include <string>
#include <vector>

#include "game.h"
#include "run.h"

namespace print_test {

inline gac::outcome run_print(const std::vector<std::string> &args,
                              const std::string &stdout_path = "") {
  return gac::run_binary(VARNOX_PRINT_BIN, args, stdout_path);
}

// Writes the game's snapshot into a fresh directory and prints it.
inline gac::outcome print_game(const gac::image &g, const std::vector<std::string> &options = {}) {
  std::string path = gac::scratch_dir() + "/game.snapshot";
  g.write(path);
  std::vector<std::string> args = options;
  args.push_back(path);
  return run_print(args);
}

inline const std::vector<std::string> &headings() {
  static const std::vector<std::string> h = {
      "Local conditions",  "High priority conditions:", "Low priority conditions:",
      "Messages:",         "Nouns:",                    "Adverbs:",
      "Objects:",          "Room descriptions:",        "Verbs:"};
  return h;
}

// What follows a section's heading line, up to the empty line that opens the
// next section (or to the end); empty when the printout lacks the section.
inline std::string section(const std::string &printout, const std::string &heading) {
  size_t at = printout.find("\n" + heading + "\n");
  if (at == std::string::npos) return "";
  size_t from = at + heading.size() + 2, to = printout.size();
  for (const std::string &h : headings()) {
    size_t next = printout.find("\n\n" + h + "\n", from - 1);
    if (next != std::string::npos && next + 1 < to) to = next + 1;
  }
  return printout.substr(from, to - from);
}

}  // namespace print_test
