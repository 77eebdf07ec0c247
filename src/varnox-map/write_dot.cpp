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
#include <unordered_map>
#include <utility>
#include <vector>

#include "varnox-map/compass.h"
#include "varnox-map/dot_text.h"
#include "varnox-map/layout.h"
#include "varnox-map/map.h"
#include "varnox-map/room_label.h"

namespace {

const char *const unreachable_colour = "grey60";

// The sizes, in inches, that place the boxes: a shown character of a room's
// label at its 10 points is at most this wide (a capital letter; a small one
// takes two thirds of it), a line this tall, and a box has this margin
// round its label; the space between two boxes leaves room for the words
// of the lines between them.
constexpr double char_width = 0.1, line_height = 0.17, box_margin = 0.3;
constexpr double column_gap = 0.75, row_gap = 0.65;

void put_node(int32_t room, FILE *out) {
  if (room == any_room)
    fputs("anywhere", out);
  else
    fprintf(out, "r%d", room);
}

// The label of a room's box: its number (and "(start)" for the starting
// room), and its text or "not in the room table".
std::string label_text(const map_room &r, bool start) {
  std::string s = std::to_string(r.number);
  if (start) s += " (start)";
  s += ' ';
  s += r.in_table ? r.text : "not in the room table";
  return s;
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

// The angle of a line's words from it, at its ends, by how many lines
// between the same two rooms come before it: the first at Graphviz's own
// -25 degrees, the others on alternate sides and further out, so that the
// words of lines that leave a room side by side stand apart.
void put_angle(uint32_t before, FILE *out) {
  if (before == 0) return;
  int angle = 25 * (1 + static_cast<int>((before % 6) / 2));
  fprintf(out, ", labelangle=%d", before % 2 == 1 ? angle : -angle);
}

void end_way(uint32_t before, bool from_reachable, FILE *out) {
  put_angle(before, out);
  if (!from_reachable) fprintf(out, ", color=%s, fontcolor=%s", unreachable_colour, unreachable_colour);
  fputs("];\n", out);
}

void write_way(const game_map &m, const map_way &w, uint32_t before, bool from_reachable,
               FILE *out) {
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
  end_way(before, from_reachable, out);
}

// A connection and the one back, as one line.
void write_pair(const game_map &m, const map_way &there, const map_way &back, uint32_t before,
                bool from_reachable, FILE *out) {
  fprintf(out, "  r%d -> r%u [dir=both, taillabel=\"", there.from, unsigned{there.to});
  put_dot_escaped(m.texts[there.label], out);
  fputs("\", headlabel=\"", out);
  put_dot_escaped(m.texts[back.label], out);
  putc('"', out);
  end_way(before, from_reachable, out);
}

// For each way, the way back it is drawn with (its place in the map's
// ways), or -1: each connection with a direction word and a connection of
// the opposite direction between the same rooms the other way, the first
// met with the first.
std::vector<int32_t> pairs(const game_map &m) {
  std::vector<int32_t> partner(m.ways.size(), -1);
  auto key = [](int32_t from, uint16_t to, heading h) {
    return static_cast<uint64_t>(static_cast<uint32_t>(from)) << 24 | uint64_t{to} << 8 |
           static_cast<uint64_t>(h);
  };
  std::unordered_multimap<uint64_t, int32_t> open;  // connections not yet paired
  for (size_t i = 0; i < m.ways.size(); i++) {
    const map_way &w = m.ways[i];
    if (w.kind != way_kind::connection || w.toward == heading::none || w.from == w.to) continue;
    auto back = open.find(key(w.to, static_cast<uint16_t>(w.from), opposite(w.toward)));
    if (back != open.end()) {
      partner[i] = back->second;
      partner[static_cast<size_t>(back->second)] = static_cast<int32_t>(i);
      open.erase(back);
    } else {
      open.emplace(key(w.from, w.to, w.toward), static_cast<int32_t>(i));
    }
  }
  return partner;
}

}  // namespace

void write_dot(const game_map &m, FILE *out) {
  std::vector<bool> reachable(65536, false);
  for (const map_room &r : m.rooms) reachable[r.number] = r.reachable;
  map_layout grid = lay_out(m);
  // Each room's label, and the width of each column and the height of each
  // row from the largest box in it.
  std::vector<label_lines> labels(m.rooms.size());
  std::vector<std::string> texts(m.rooms.size());
  std::vector<double> widths(static_cast<size_t>(grid.columns), 1.0),
      heights(static_cast<size_t>(grid.rows), 0.5);
  for (size_t i = 0; i < m.rooms.size(); i++) {
    texts[i] = label_text(m.rooms[i], m.rooms[i].number == m.start);
    break_label(texts[i], labels[i]);
    size_t c = static_cast<size_t>(grid.rooms[i].column), r = static_cast<size_t>(grid.rooms[i].row);
    widths[c] = std::max(widths[c], static_cast<double>(labels[i].width) * char_width + box_margin);
    heights[r] = std::max(heights[r], static_cast<double>(labels[i].lines.size()) * line_height +
                                          box_margin);
  }
  // The centre of each column and row, from the west and the south.
  std::vector<double> xs(widths.size()), ys(heights.size());
  for (size_t c = 0; c < widths.size(); c++)
    xs[c] = (c == 0 ? 0 : xs[c - 1] + widths[c - 1] / 2 + column_gap) + widths[c] / 2;
  for (size_t r = 0; r < heights.size(); r++)
    ys[r] = (r == 0 ? 0 : ys[r - 1] + heights[r - 1] / 2 + row_gap) + heights[r] / 2;

  fputs("digraph map {\n", out);
  fputs("  // Every room stands at its place (pos, in points): Graphviz's nop engine\n"
        "  // draws the lines between them, and neato and fdp keep them there.\n",
        out);
  fputs("  graph [layout=nop, inputscale=72, splines=line, overlap=true, outputorder=edgesfirst];\n",
        out);
  fputs("  node [shape=box, style=\"rounded,filled\", fillcolor=white, fontsize=10];\n", out);
  fputs("  edge [fontsize=8, labeldistance=2];\n", out);
  for (size_t i = 0; i < m.rooms.size(); i++) {
    const grid_cell &g = grid.rooms[i];
    write_room(m.rooms[i], m.rooms[i].number == m.start, labels[i],
               xs[static_cast<size_t>(g.column)], ys[static_cast<size_t>(g.row)], out);
  }
  if (m.any_room_moves)
    fprintf(out,
            "  anywhere [shape=ellipse, style=dotted, label=\"any room\", pos=\"%.1f,%.1f!\"];\n",
            xs[static_cast<size_t>(grid.anywhere.column)] * 72,
            ys[static_cast<size_t>(grid.anywhere.row)] * 72);
  std::vector<int32_t> partner = pairs(m);
  // The lines drawn so far between each two rooms, either way.
  std::unordered_map<uint64_t, uint32_t> between;
  for (size_t i = 0; i < m.ways.size(); i++) {
    const map_way &w = m.ways[i];
    if (partner[i] >= 0 && static_cast<size_t>(partner[i]) < i) continue;  // drawn with its pair
    uint32_t a = static_cast<uint32_t>(w.from), b = w.to;
    uint32_t &before = between[uint64_t{std::min(a, b)} << 32 | std::max(a, b)];
    bool from_reachable = w.from == any_room || reachable[static_cast<uint16_t>(w.from)];
    if (partner[i] < 0)
      write_way(m, w, before, from_reachable, out);
    else
      write_pair(m, w, m.ways[static_cast<size_t>(partner[i])], before, from_reachable, out);
    before++;
  }
  fputs("}\n", out);
}
