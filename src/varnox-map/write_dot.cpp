// The map as a Graphviz digraph: a box for each room, labelled with its
// number and the first words of its description, and a line for each way.
// Connections are solid, local moves dashed, the high- and low-priority
// conditions' moves dotted; a way taken with a compass word leaves and
// enters its rooms on that side, and a room north of another is drawn above
// it, one west of another to its left, as on a map drawn by hand.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "varnox-map/compass.h"
#include "varnox-map/dot_text.h"
#include "varnox-map/map.h"

namespace {

const char *const unreachable_colour = "grey60";

std::string node_id(int32_t room) {
  return room == any_room ? "anywhere" : "r" + std::to_string(room);
}

void write_room(const map_room &r, bool start, FILE *out) {
  std::string number = std::to_string(r.number);
  std::string style = "rounded";
  // The number and the text on two lines (a DOT string's \n).
  std::string label = '"' + number + "\\n";
  std::string extra;
  if (r.in_table) {
    label += dot_escaped(r.text) + '"';
  } else {
    label += "not in the room table\"";
    style += ",dashed";
    if (r.reachable) extra += ", color=red, fontcolor=red";
  }
  if (start) {
    style += ",filled,bold";
    extra += ", fillcolor=lightyellow";
  }
  if (!r.reachable)
    extra += std::string(", color=") + unreachable_colour + ", fontcolor=" + unreachable_colour;
  fprintf(out, "  r%u [label=%s, style=\"%s\"%s];\n", unsigned{r.number}, label.c_str(),
          style.c_str(), extra.c_str());
}

const char *way_style(way_kind k) { return k == way_kind::local_move ? "dashed" : "dotted"; }

void write_way(const game_map &m, const map_way &w, bool from_reachable, FILE *out) {
  const std::string &label = m.texts[w.label];
  std::string attrs = "label=" + dot_quoted(label);
  std::string tail = node_id(w.from), head = node_id(w.to);
  compass_way c{nullptr, nullptr, false, false};
  if (w.directed && w.from != any_room) c = compass_of(label);
  const char *tail_side = c.leaves, *head_side = c.enters;
  if (w.kind == way_kind::connection) {
    if (c.written_back) {
      std::swap(tail, head);
      std::swap(tail_side, head_side);
      attrs += ", dir=back";
    }
    if (c.level) attrs += ", minlen=0";
  } else {
    // A move does not place its rooms: the verbs a condition tests need not
    // say where it leads (a slip down the stair is tested with UP), so only
    // the room table's connections rank the rooms.
    attrs += std::string(", style=") + way_style(w.kind) + ", constraint=false, tooltip=" +
             dot_quoted(m.texts[w.condition]);
  }
  if (tail_side != nullptr)
    attrs += std::string(", tailport=") + tail_side + ", headport=" + head_side;
  if (!from_reachable)
    attrs += std::string(", color=") + unreachable_colour + ", fontcolor=" + unreachable_colour;
  fprintf(out, "  %s -> %s [%s];\n", tail.c_str(), head.c_str(), attrs.c_str());
}

}  // namespace

void write_dot(const game_map &m, FILE *out) {
  std::vector<bool> reachable(65536, false);
  for (const map_room &r : m.rooms) reachable[r.number] = r.reachable;
  fputs("digraph map {\n", out);
  fputs("  // A connection north, west or up is written from the room it leads to,\n"
        "  // with dir=back: its arrow still points the way the player goes.\n",
        out);
  fputs("  node [shape=box, style=rounded];\n", out);
  fputs("  start [shape=plaintext, label=\"start\"];\n", out);
  for (const map_room &r : m.rooms) write_room(r, r.number == m.start, out);
  if (m.any_room_moves) fputs("  anywhere [shape=ellipse, style=dotted, label=\"any room\"];\n", out);
  // The start marker stands beside the starting room.
  fprintf(out, "  start -> r%u [style=bold];\n", unsigned{m.start});
  fprintf(out, "  { rank=same; start; r%u; }\n", unsigned{m.start});
  for (const map_way &w : m.ways)
    write_way(m, w, w.from == any_room || reachable[static_cast<uint16_t>(w.from)], out);
  fputs("}\n", out);
}
