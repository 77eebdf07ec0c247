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

void put_node(int32_t room, FILE *out) {
  if (room == any_room)
    fputs("anywhere", out);
  else
    fprintf(out, "r%d", room);
}

void write_room(const map_room &r, bool start, FILE *out) {
  // The number and the text on two lines (a DOT string's \n).
  fprintf(out, "  r%u [label=\"%u\\n", unsigned{r.number}, unsigned{r.number});
  if (r.in_table) {
    put_dot_escaped(r.text, out);
    fputs("\", style=\"rounded", out);
  } else {
    fputs("not in the room table\", style=\"rounded,dashed", out);
  }
  if (start) fputs(",filled,bold", out);
  putc('"', out);
  if (!r.in_table && r.reachable) fputs(", color=red, fontcolor=red", out);
  if (start) fputs(", fillcolor=lightyellow", out);
  if (!r.reachable) fprintf(out, ", color=%s, fontcolor=%s", unreachable_colour, unreachable_colour);
  fputs("];\n", out);
}

const char *way_style(way_kind k) { return k == way_kind::local_move ? "dashed" : "dotted"; }

void write_way(const game_map &m, const map_way &w, bool from_reachable, FILE *out) {
  const std::string &label = m.texts[w.label];
  int32_t tail = w.from, head = w.to;
  compass_way c{nullptr, nullptr, false, false};
  if (w.directed && w.from != any_room) c = compass_of(label);
  const char *tail_side = c.leaves, *head_side = c.enters;
  bool back = w.kind == way_kind::connection && c.written_back;
  if (back) {
    std::swap(tail, head);
    std::swap(tail_side, head_side);
  }
  fputs("  ", out);
  put_node(tail, out);
  fputs(" -> ", out);
  put_node(head, out);
  fputs(" [label=\"", out);
  put_dot_escaped(label, out);
  putc('"', out);
  if (w.kind == way_kind::connection) {
    if (back) fputs(", dir=back", out);
    if (c.level) fputs(", minlen=0", out);
  } else {
    // A move does not place its rooms: the verbs a condition tests need not
    // say where it leads (a slip down the stair is tested with UP), so only
    // the room table's connections rank the rooms.
    fprintf(out, ", style=%s, constraint=false, tooltip=\"", way_style(w.kind));
    put_dot_escaped(m.texts[w.condition], out);
    putc('"', out);
  }
  if (tail_side != nullptr) fprintf(out, ", tailport=%s, headport=%s", tail_side, head_side);
  if (!from_reachable) fprintf(out, ", color=%s, fontcolor=%s", unreachable_colour, unreachable_colour);
  fputs("];\n", out);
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
