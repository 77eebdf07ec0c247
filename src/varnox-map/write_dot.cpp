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

// The sizes, in inches, that place the boxes: an em of a room's label, at
// its 10 points, a line of it, and the margin round it in its box; the
// space between two boxes leaves room for the words of the lines between
// them.
constexpr double em = 10.0 / 72, line_height = 0.17, box_margin = 0.3;
constexpr double column_gap = 0.75, row_gap = 0.65;

void put_node(int32_t room, FILE *out) {
  if (room == any_room)
    fputs("anywhere", out);
  else
    fprintf(out, "r%d", room);
}

// The label of a room's box, into `s`: its number (and "(start)" for the
// starting room), and its text or "not in the room table".
void label_text(const map_room &r, bool start, std::string &s) {
  s = std::to_string(r.number);
  if (start) s += " (start)";
  s += ' ';
  s += r.in_table ? r.text : "not in the room table";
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

// What writing a map keeps from one map to the next, for its storage.
struct dot_storage {
  map_layout grid;
  // A room's label, made once to size its column and row, and again to be
  // written (each the lines of `text`).
  std::string text;
  label_lines label;
  std::vector<double> widths, heights, xs, ys;
  std::vector<int32_t> partner;
  std::vector<uint32_t> before;
  std::vector<bool> turned;
  std::vector<std::pair<uint64_t, uint32_t>> keys;  // a key, and a way's place
  std::vector<uint32_t> cursor;
};

// For each way, the way back it is drawn with (its place in the map's
// ways), or -1: each connection with a direction word and a connection of
// the opposite direction between the same rooms the other way, the first
// met with the first.
void find_pairs(const game_map &m, dot_storage &s) {
  auto key = [](int32_t from, uint16_t to, heading h) {
    return static_cast<uint64_t>(static_cast<uint32_t>(from)) << 24 | uint64_t{to} << 8 |
           static_cast<uint64_t>(h);
  };
  s.partner.assign(m.ways.size(), -1);
  s.keys.clear();
  for (size_t i = 0; i < m.ways.size(); i++) {
    const map_way &w = m.ways[i];
    if (w.kind == way_kind::connection && w.toward != heading::none && w.from != w.to)
      s.keys.push_back({key(w.from, w.to, w.toward), static_cast<uint32_t>(i)});
  }
  // The connections by their rooms and heading, each run of one key in the
  // map's order; a run's cursor is its first way not yet paired, in the slot
  // of the run's first.
  std::sort(s.keys.begin(), s.keys.end());
  s.cursor.resize(s.keys.size());
  for (size_t k = 0; k < s.keys.size(); k++) s.cursor[k] = static_cast<uint32_t>(k);
  auto run = [&](uint64_t k) {
    return static_cast<size_t>(
        std::lower_bound(s.keys.begin(), s.keys.end(), std::make_pair(k, uint32_t{0})) -
        s.keys.begin());
  };
  for (size_t i = 0; i < m.ways.size(); i++) {
    const map_way &w = m.ways[i];
    if (w.kind != way_kind::connection || w.toward == heading::none || w.from == w.to) continue;
    uint64_t back = key(w.to, static_cast<uint16_t>(w.from), opposite(w.toward));
    size_t first = run(back);
    if (first == s.keys.size() || s.keys[first].first != back) continue;
    uint32_t &c = s.cursor[first];
    while (c < s.keys.size() && s.keys[c].first == back && s.partner[s.keys[c].second] >= 0) c++;
    if (c == s.keys.size() || s.keys[c].first != back || s.keys[c].second > i) continue;
    s.partner[i] = static_cast<int32_t>(s.keys[c].second);
    s.partner[s.keys[c].second] = static_cast<int32_t>(i);
    c++;
  }
}

// For each line drawn, how many lines from the same room to the same room
// are drawn before it, and whether a line runs the other way between them.
void count_alike(const game_map &m, dot_storage &s) {
  s.keys.clear();
  for (size_t i = 0; i < m.ways.size(); i++) {
    if (s.partner[i] >= 0 && static_cast<size_t>(s.partner[i]) < i) continue;  // drawn with its pair
    s.keys.push_back({uint64_t{static_cast<uint32_t>(m.ways[i].from)} << 32 | m.ways[i].to,
                      static_cast<uint32_t>(i)});
  }
  std::sort(s.keys.begin(), s.keys.end());
  s.before.assign(m.ways.size(), 0);
  s.turned.assign(m.ways.size(), false);
  for (size_t k = 0; k < s.keys.size(); k++) {
    uint64_t rooms = s.keys[k].first;
    if (k > 0 && rooms == s.keys[k - 1].first)
      s.before[s.keys[k].second] = s.before[s.keys[k - 1].second] + 1;
    uint64_t back = rooms << 32 | rooms >> 32;
    auto other = std::lower_bound(s.keys.begin(), s.keys.end(), std::make_pair(back, uint32_t{0}));
    s.turned[s.keys[k].second] = back != rooms && other != s.keys.end() && other->first == back;
  }
}

}  // namespace

void write_dot(const game_map &m, FILE *out) {
  static dot_storage s;
  lay_out(m, s.grid);
  // Each room's label, and the width of each column and the height of each
  // row from the largest box in it.
  s.widths.assign(static_cast<size_t>(s.grid.columns), 1.0);
  s.heights.assign(static_cast<size_t>(s.grid.rows), 0.5);
  for (size_t i = 0; i < m.rooms.size(); i++) {
    label_text(m.rooms[i], m.rooms[i].number == m.start, s.text);
    break_label(s.text, s.label);
    size_t c = static_cast<size_t>(s.grid.rooms[i].column);
    size_t r = static_cast<size_t>(s.grid.rooms[i].row);
    double widest = 0;
    for (std::string_view line : s.label.lines) widest = std::max(widest, drawn_width(line));
    s.widths[c] = std::max(s.widths[c], widest * em + box_margin);
    s.heights[r] = std::max(
        s.heights[r], static_cast<double>(s.label.lines.size()) * line_height + box_margin);
  }
  // The centre of each column and row, from the west and the south.
  s.xs.resize(s.widths.size());
  s.ys.resize(s.heights.size());
  for (size_t c = 0; c < s.widths.size(); c++)
    s.xs[c] = (c == 0 ? 0 : s.xs[c - 1] + s.widths[c - 1] / 2 + column_gap) + s.widths[c] / 2;
  for (size_t r = 0; r < s.heights.size(); r++)
    s.ys[r] = (r == 0 ? 0 : s.ys[r - 1] + s.heights[r - 1] / 2 + row_gap) + s.heights[r] / 2;

  fputs("digraph map {\n", out);
  fputs("  // Every room stands at its place (pos, in points): Graphviz's nop engine\n"
        "  // draws the lines between them, and neato and fdp keep them there.\n",
        out);
  fputs("  graph [layout=nop, inputscale=72, splines=line, overlap=true, outputorder=edgesfirst];\n",
        out);
  fputs("  node [shape=box, style=\"rounded,filled\", fillcolor=white, fontsize=10];\n", out);
  fputs("  edge [fontsize=8, labeldistance=2];\n", out);
  for (size_t i = 0; i < m.rooms.size(); i++) {
    label_text(m.rooms[i], m.rooms[i].number == m.start, s.text);
    break_label(s.text, s.label);
    const grid_cell &g = s.grid.rooms[i];
    write_room(m.rooms[i], m.rooms[i].number == m.start, s.label,
               s.xs[static_cast<size_t>(g.column)], s.ys[static_cast<size_t>(g.row)], out);
  }
  if (m.any_room_moves)
    fprintf(out,
            "  anywhere [shape=ellipse, style=dotted, label=\"any room\", pos=\"%.1f,%.1f!\"];\n",
            s.xs[static_cast<size_t>(s.grid.anywhere.column)] * 72,
            s.ys[static_cast<size_t>(s.grid.anywhere.row)] * 72);
  find_pairs(m, s);
  count_alike(m, s);
  for (size_t i = 0; i < m.ways.size(); i++) {
    const map_way &w = m.ways[i];
    if (s.partner[i] >= 0 && static_cast<size_t>(s.partner[i]) < i) continue;  // drawn with its pair
    bool from_reachable = w.from == any_room || m.rooms[w.from_place].reachable;
    if (s.partner[i] < 0)
      write_way(m, w, s.before[i], s.turned[i], from_reachable, out);
    else
      write_pair(m, w, m.ways[static_cast<size_t>(s.partner[i])], s.before[i], s.turned[i],
                 from_reachable, out);
  }
  fputs("}\n", out);
}
