// Running the real varnox-explore, and reading its page.
#pragma once

#include <regex>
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

// Every id="..." of the page, and every in-page link's target.
inline std::multiset<std::string> ids(const std::string &page) {
  std::multiset<std::string> found;
  std::regex id(" id=\"([^\"]*)\"");
  for (auto i = std::sregex_iterator(page.begin(), page.end(), id); i != std::sregex_iterator(); ++i)
    found.insert((*i)[1]);
  return found;
}
inline std::set<std::string> link_targets(const std::string &page) {
  std::set<std::string> found;
  std::regex link("href=\"#([^\"]*)\"");
  for (auto i = std::sregex_iterator(page.begin(), page.end(), link); i != std::sregex_iterator(); ++i)
    found.insert((*i)[1]);
  return found;
}

}  // namespace explore_test
