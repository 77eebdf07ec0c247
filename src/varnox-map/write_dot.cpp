// The map as a Graphviz digraph: a box for each room, labelled with its
// number and the first words of its description, and a line for each way,
// with every room pinned to its place on the grid (layout.h), so that
// Graphviz draws the map as it is laid out and spends no time placing it.
// Connections are solid, local moves dashed, the high- and low-priority
// conditions' moves dotted. A connection and the connection back the
// opposite way (EAST and WEST, UP and DOWN) are one line with an arrowhead
// at each end and each word at the room it leaves; every other line has
// its word at the room it leaves too, so that two lines between the same
// rooms keep their words apart.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "map/map.h"
#include "varnox-map/write_dot.h"

namespace {

const char *const unreachable_colour = "grey60";

void put_node(int32_t room, FILE *out) {
  if (room == any_room)
    fputs("anywhere", out);
  else
    fprintf(out, "r%d", room);
}

void write_room(const map_room &r, bool start, const label_lines &label, double x, double y,
                FILE *out) {
  fprintf(out, "  r%u [label=\"", unsigned{r.number});
  for (size_t i = 0; i < label.lines.size(); i++) {
    if (i != 0) fputs("\\n", out);
    put_dot_escaped(label.lines[i], out);
  }
  fputs(r.in_table ? "\", style=\"rounded,filled" : "\", style=\"rounded,dashed,filled", out);
  if (start) fputs(",bold", out);
  putc('"', out);
  if (!r.in_table && r.reachable) fputs(", color=red, fontcolor=red", out);
  if (start) fputs(", fillcolor=lightyellow", out);
  if (!r.reachable) fprintf(out, ", color=%s, fontcolor=%s", unreachable_colour, unreachable_colour);
  fprintf(out, ", pos=\"%.1f,%.1f!\"];\n", x * 72, y * 72);
}

const char *way_style(way_kind k) { return k == way_kind::local_move ? "dashed" : "dotted"; }

// The angle of a line's words from it, at its ends, by how many lines from
// the same room to the same room come before it: the first at Graphviz's
// own -25 degrees, the others on alternate sides and further out, so that
// the words of lines that leave a room side by side stand apart. Where
// lines run the other way between the same rooms too, their arrowheads
// stand on that first side, and every angle turns to the other.
void put_angle(uint32_t before, bool turned, FILE *out) {
  if (before == 0 && !turned) return;
  int angle = 25 * (1 + static_cast<int>((before % 6) / 2));
  fprintf(out, ", labelangle=%d", (before % 2 == 1) != turned ? angle : -angle);
}

void end_way(uint32_t before, bool turned, bool from_reachable, FILE *out) {
  put_angle(before, turned, out);
  if (!from_reachable) fprintf(out, ", color=%s, fontcolor=%s", unreachable_colour, unreachable_colour);
  fputs("];\n", out);
}

void write_way(const game_map &m, const map_way &w, uint32_t before, bool turned,
               bool from_reachable, FILE *out) {
  fputs("  ", out);
  put_node(w.from, out);
  fputs(" -> ", out);
  put_node(w.to, out);
  fputs(" [taillabel=\"", out);
  put_dot_escaped(m.texts[w.label], out);
  putc('"', out);
  if (w.kind != way_kind::connection) {
    fprintf(out, ", style=%s, tooltip=\"", way_style(w.kind));
    put_dot_escaped(m.texts[w.condition], out);
    putc('"', out);
  }
  end_way(before, turned, from_reachable, out);
}

// A connection and the one back, as one line.
void write_pair(const game_map &m, const map_way &there, const map_way &back, uint32_t before,
                bool turned, bool from_reachable, FILE *out) {
  fprintf(out, "  r%d -> r%u [dir=both, taillabel=\"", there.from, unsigned{there.to});
  put_dot_escaped(m.texts[there.label], out);
  fputs("\", headlabel=\"", out);
  put_dot_escaped(m.texts[back.label], out);
  putc('"', out);
  end_way(before, turned, from_reachable, out);
}

}  // namespace

void write_dot(const game_map &m, FILE *out) {
  static map_drawing d;
  static label_lines label;
  draw_map(m, d);
  fputs("digraph map {\n", out);
  fputs("  // Every room stands at its place (pos, in points): Graphviz's nop engine\n"
        "  // draws the lines between them, and neato and fdp keep them there.\n",
        out);
  fputs("  graph [layout=nop, inputscale=72, splines=line, overlap=true, outputorder=edgesfirst];\n",
        out);
  fputs("  node [shape=box, style=\"rounded,filled\", fillcolor=white, fontsize=10];\n", out);
  fputs("  edge [fontsize=8, labeldistance=2];\n", out);
  for (size_t i = 0; i < m.rooms.size(); i++) {
    break_label(d.labels[i], label);
    write_room(m.rooms[i], m.rooms[i].number == m.start, label, d.x[i], d.y[i], out);
  }
  if (m.any_room_moves)
    fprintf(out,
            "  anywhere [shape=ellipse, style=dotted, label=\"any room\", pos=\"%.1f,%.1f!\"];\n",
            d.anywhere_x * 72, d.anywhere_y * 72);
  for (size_t i = 0; i < m.ways.size(); i++) {
    const map_way &w = m.ways[i];
    if (d.drawn_with_partner(i)) continue;
    bool from_reachable = w.from == any_room || m.rooms[w.from_place].reachable;
    if (d.partner[i] < 0)
      write_way(m, w, d.before[i], d.turned[i], from_reachable, out);
    else
      write_pair(m, w, m.ways[static_cast<size_t>(d.partner[i])], d.before[i], d.turned[i],
                 from_reachable, out);
  }
  fputs("}\n", out);
}
