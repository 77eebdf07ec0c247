// Runs the real varnox-map on the example and on games the tests build, and
// has Graphviz draw what it wrote.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game.h"
#include "run.h"

namespace map_test {

gac::outcome run_map(const std::vector<std::string> &args);

// The map of a built game, written as a snapshot file: the binary's whole
// outcome.
gac::outcome map_of(const gac::image &g);

// The example's snapshots in the build, one for each machine.
extern const char *const example_snapshots[3];
std::string example_path(const char *snapshot);

// Where Graphviz's dot is on the PATH; empty when it is not installed.
std::string dot_program();
// A map as Graphviz drew it (dot -Tjson0), in points: each room's box, by
// its node's name, and each line's rooms and words.
struct drawn_box {
  double x, y, width, height;
};
struct drawn_line {
  std::string tail, head, label, taillabel, headlabel, dir;
};
struct drawing {
  gac::outcome run;  // dot's status and standard error
  std::map<std::string, drawn_box> boxes;
  std::vector<drawn_line> lines;
};
drawing draw(const std::string &graph);

// What dot -Tsvg says of a graph: its status and everything it wrote to
// standard error ("" and 0 for a graph it draws without a word).
gac::outcome render(const std::string &graph);

}  // namespace map_test
