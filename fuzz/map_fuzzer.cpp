// Fuzzes varnox-map's reading of a game and its writing of the graph, on the
// three machines, from the listing fuzzer's input (see chunks.h): the image
// is loaded as a snapshot would load it, the map read and written as the
// program does. The graph must be one that no game data can break: plain
// printable ASCII in lines, every quoted string closed on its line, every
// line naming only rooms the graph declares, every room (and the any-room
// node) declared once at a position of finite numbers, and the graph closed
// at its end;
// and it must take no more bytes than the map counted for it as it was read,
// which is the bound the map is cut at.
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include <sanitizer/allocator_interface.h>

#include "chunks.h"
#include "harness.h"
#include "image/image.h"
#include "varnox-map/write_dot.h"
#include "world/world.h"

namespace {

// The node a line names from position i on ("r123", "anywhere").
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

// The nodes a graph has declared so far: a room's "rN" by its number, and
// the any-room node; kept from one graph to the next, so that the check
// allocates nothing.
struct declared_nodes {
  std::bitset<65536> rooms;
  bool anywhere = false;
  size_t room_count = 0;

  void clear() {
    rooms.reset();
    anywhere = false;
    room_count = 0;
  }
  // The room number a node's name gives, as the graph writes it ("r0" to
  // "r65535"); -1 for any other name.
  static long room_of(std::string_view name) {
    if (name.size() < 2 || name.size() > 6 || name[0] != 'r' || (name[1] == '0' && name.size() > 2))
      return -1;
    long n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return -1;
      n = n * 10 + (c - '0');
    }
    return n <= 65535 ? n : -1;
  }
  // Declares a node; false when the name is no node's or was declared already.
  bool declare(std::string_view name) {
    if (name == "anywhere") return !std::exchange(anywhere, true);
    long room = room_of(name);
    if (room < 0 || rooms[static_cast<size_t>(room)]) return false;
    rooms[static_cast<size_t>(room)] = true;
    room_count++;
    return true;
  }
  bool has(std::string_view name) const {
    if (name == "anywhere") return anywhere;
    long room = room_of(name);
    return room >= 0 && rooms[static_cast<size_t>(room)];
  }
};

// Checks the graph; returns how many rooms it declares.
size_t check_graph(std::string_view g) {
  if (!g.starts_with("digraph map {\n") || !g.ends_with("}\n")) abort();
  static declared_nodes nodes;
  nodes.clear();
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
        if (!placed(line) || !nodes.declare(node_at(line, 2))) abort();
        continue;
      }
    }
    size_t arrow = line.find(" -> ");
    if (arrow != std::string_view::npos && line.find('[') > arrow) {
      if (!nodes.has(node_at(line, 2)) || !nodes.has(node_at(line, arrow + 4))) abort();
    }
  }
  return nodes.room_count;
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
  // Every block the input's maps freed has stayed in the sanitizer's
  // quarantine while they were read, written and checked, so that a use after
  // free was caught; handed back now, they make room for the next input's. A
  // map allocates as it goes (its rooms, ways and texts, tens of KB a map,
  // megabytes for a damaged one), and without this the quarantine held every
  // map's blocks, up to its 256 MB, whatever one map keeps.
  __sanitizer_purge_allocator();
  return 0;
}
