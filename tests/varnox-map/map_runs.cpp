#include "map_runs.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef VARNOX_MAP_BIN
#error "VARNOX_MAP_BIN must name the varnox-map binary"
#endif

namespace map_test {

gac::outcome run_map(const std::vector<std::string> &args) {
  return gac::run_binary(VARNOX_MAP_BIN, args);
}

gac::outcome map_of(const gac::image &g) {
  std::string path = gac::scratch_dir() + "/game.sna";
  g.write(path);
  return run_map({path});
}

const char *const example_snapshots[3] = {"skerry.sna", "skerry-cpc.sna", "skerry.vsf"};

std::string example_path(const char *snapshot) {
  return std::string(VARNOX_EXAMPLE_DIR) + "/" + snapshot;
}

std::string dot_program() {
  const char *path = getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::string candidate = (dir.empty() ? "." : dir) + "/dot";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

gac::outcome render(const std::string &graph) {
  std::string dir = gac::scratch_dir();
  std::ofstream(dir + "/map.dot", std::ios::binary) << graph;
  gac::outcome o = gac::run_binary(dot_program(), {"-Tsvg", "-o", dir + "/map.svg", dir + "/map.dot"});
  o.out.clear();
  return o;
}

}  // namespace map_test
