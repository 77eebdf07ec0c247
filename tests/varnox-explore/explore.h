// Running the real varnox-explore, and reading its page.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game.h"
#include "run.h"

namespace explore_test {

inline gac::outcome run_explore(const std::vector<std::string> &args) {
  return gac::run_binary(VARNOX_EXPLORE_BIN, args);
}

// Writes the game's snapshot into a fresh directory and writes its page.
inline gac::outcome explore_game(const gac::image &g) {
  std::string path = gac::scratch_dir() + "/game.sna";
  g.write(path);
  return run_explore({path});
}

// The element that starts with `<TAG id="ID"` up to its end tag: the first
// "</TAG>" after it (entries do not nest in their own kind).
inline std::string element(const std::string &page, const std::string &tag,
                           const std::string &id) {
  size_t at = page.find("<" + tag + " id=\"" + id + "\"");
  if (at == std::string::npos) at = page.find("<" + tag + " class=\"entry\" id=\"" + id + "\"");
  if (at == std::string::npos) return "";
  size_t end = page.find("</" + tag + ">", at);
  return page.substr(at, end + tag.size() + 3 - at);
}

// The values of every attribute `name="..."` of the page: values(page,
// " id=\"") its ids, values(page, "href=\"#") its in-page links' targets.
inline std::multiset<std::string> values(const std::string &page, const std::string &name) {
  std::multiset<std::string> found;
  for (size_t at = page.find(name); at != std::string::npos; at = page.find(name, at + 1)) {
    size_t from = at + name.size();
    found.insert(page.substr(from, page.find('"', from) - from));
  }
  return found;
}

}  // namespace explore_test
