/*
 * Runs the map binary on snapshot files and feeds the graph text it prints to Graphviz through
 * files in a scratch directory. A built game is written out as a snapshot first, so it takes the
 * same route as the example's. One path keeps just dot's status and messages; the other parses
 * dot's JSON line by line into boxes and lines. Both drawing paths need dot_program() to find a
 * dot, so callers test it for empty first.
 */
#include "map_runs.h"

#include <unistd.h>

#include <cstdio>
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
    // An empty PATH entry means the current directory.
    std::string candidate = (dir.empty() ? "." : dir) + "/dot";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

gac::outcome render(const std::string &graph) {
  std::string dir = gac::scratch_dir();
  // The temporary stream closes at the end of this statement, so the graph is on disk before dot
  // reads it.
  std::ofstream(dir + "/map.dot", std::ios::binary) << graph;
  gac::outcome o = gac::run_binary(dot_program(), {"-Tsvg", "-o", dir + "/map.svg", dir + "/map.dot"});
  o.out.clear();
  return o;
}

namespace {

// The value of a line `"key": value,` of dot's JSON, without its quotes.
bool json_pair(const std::string &line, std::string &key, std::string &value) {
  size_t k = line.find('"');
  if (k == std::string::npos) return false;
  size_t k_end = line.find("\": ", k + 1);
  if (k_end == std::string::npos) return false;
  key = line.substr(k + 1, k_end - k - 1);
  value = line.substr(k_end + 3);
  if (!value.empty() && value.back() == ',') value.pop_back();
  // Only the outer quotes go; escapes inside stay as dot wrote them. `"pos": "60,198",` gives pos
  // and 60,198.
  if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
  return true;
}

}  // namespace

drawing draw(const std::string &graph) {
  std::string dir = gac::scratch_dir();
  std::ofstream(dir + "/map.dot", std::ios::binary) << graph;
  drawing d;
  d.run = gac::run_binary(dot_program(), {"-Tjson0", dir + "/map.dot"});
  // The JSON holds one key a line: the graph's, then "objects" (the nodes,
  // by their _gvid) and "edges", each a list of flat objects.
  std::vector<std::string> names;
  std::map<std::string, std::string> object;
  std::string section, key, value;
  std::istringstream in(d.run.out);
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"objects\": [") != std::string::npos) section = "objects";
    if (line.find("\"edges\": [") != std::string::npos) section = "edges";
    // Clearing here keeps one object's keys from leaking into the next; a key it lacks, such as an
    // edge's label, then reads as "".
    if (line == "    {") object.clear();
    if (json_pair(line, key, value)) object[key] = value;
    if (line != "    }" && line != "    },") continue;
    if (section == "objects") {
      // Pushed even when the node gets no box, since edges find their ends by index in this list.
      names.push_back(object["name"]);
      double x = 0, y = 0;
      // pos is in points but width and height are in inches, hence the 72: 0.75 becomes 54.
      if (sscanf(object["pos"].c_str(), "%lf,%lf", &x, &y) == 2)
        d.boxes[object["name"]] = {x, y, 72 * std::stod(object["width"]),
                                   72 * std::stod(object["height"])};
    } else if (section == "edges") {
      d.lines.push_back({names.at(std::stoul(object["tail"])), names.at(std::stoul(object["head"])),
                         object["label"], object["taillabel"], object["headlabel"], object["dir"]});
    }
  }
  d.run.out.clear();
  return d;
}

}  // namespace map_test
