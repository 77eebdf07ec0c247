// Fuzzes varnox-map's reading of a game and its writing of the graph, on the
// three machines, from the listing fuzzer's input (see chunks.h): the image
// is loaded as a snapshot would load it, the map read and written as the
// program does. The graph must be one that no game data can break: plain
// printable ASCII in lines, every quoted string closed on its line, every
// line naming only rooms the graph declares, every room (and the any-room
// node) at a position of finite numbers, and the graph closed at its end;
// and it must take no more bytes than the map counted for it as it was read,
// which is the bound the map is cut at.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "chunks.h"
#include "harness.h"
#include "image/image.h"
#include "varnox-map/write_dot.h"
#include "world/world.h"

namespace {

// The node a line names from position i on ("r123", "start", "anywhere").
std::string_view node_at(std::string_view line, size_t i) {
  size_t end = i;
  while (end < line.size() && line[end] != ' ' && line[end] != ';') end++;
  return line.substr(i, end - i);
}

// Whether a node's line ends with its position, pos="X,Y!", two finite
// numbers.
bool placed(std::string_view line) {
  size_t at = line.rfind(", pos=\"");
  if (at == std::string_view::npos || !line.ends_with("!\"];")) return false;
  std::string numbers(line.substr(at + 7, line.size() - at - 7 - 4));
  char *end;
  double x = strtod(numbers.c_str(), &end);
  if (*end != ',') return false;
  double y = strtod(end + 1, &end);
  return *end == 0 && std::isfinite(x) && std::isfinite(y);
}

// Checks the graph; returns how many rooms it declares.
size_t check_graph(std::string_view g) {
  if (!g.starts_with("digraph map {\n") || !g.ends_with("}\n")) abort();
  std::set<std::string_view> nodes;
  size_t from = 0;
  while (from < g.size()) {
    size_t nl = g.find('\n', from);
    std::string_view line = g.substr(from, nl - from);
    from = nl + 1;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); i++) {
      unsigned char c = static_cast<unsigned char>(line[i]);
      if (c < 0x20 || c > 0x7E) abort();
      if (quoted && c == '\\')
        i++;  // an escaped character, never the line's last
      else if (c == '"')
        quoted = !quoted;
      if (i >= line.size()) abort();
    }
    if (quoted) abort();
    if (line.starts_with("  r") || line.starts_with("  anywhere [")) {
      size_t arrow = line.find(" -> ");
      if (arrow == std::string_view::npos || line.find('[') < arrow) {
        if (!placed(line)) abort();
        nodes.insert(node_at(line, 2));
        continue;
      }
    }
    size_t arrow = line.find(" -> ");
    if (arrow != std::string_view::npos && line.find('[') > arrow) {
      if (nodes.count(node_at(line, 2)) == 0 || nodes.count(node_at(line, arrow + 4)) == 0)
        abort();
    }
  }
  return nodes.size() - nodes.count("anywhere");
}

// Where each graph is written: room for the largest the map lets it be, and
// one byte more, so that a graph past its bound fails to fit. One buffer for
// every input, of which a graph touches only the pages it fills.
char graph[max_dot_bytes + 1];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::each_machine(data, size, [&] {
    remember_lookups(true);  // as the program does once the image is loaded
    game_map map = read_map();
    FILE *out = fmemopen(graph, sizeof graph, "w");
    if (out == nullptr) abort();
    setvbuf(out, nullptr, _IONBF, 0);  // every byte straight into the buffer
    write_dot(map, out);
    long length = ftell(out);
    if (ferror(out) || length < 0 || fclose(out) != 0) abort();
    if (static_cast<size_t>(length) > map.dot_bytes || map.dot_bytes > max_dot_bytes) abort();
    // Every room of the map has its node, and so its position.
    if (check_graph(std::string_view(graph, static_cast<size_t>(length))) != map.rooms.size())
      abort();
    walk after;  // every walk of the map has ended
    if (after.level != 0) abort();
  });
  return 0;
}
