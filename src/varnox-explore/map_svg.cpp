// The map as an inline SVG, drawn from the library's map and its drawing
// (the same placement, boxes and shared lines as varnox-map's graph): a
// line for each way, solid for an exit, dashed for a local move, dotted for
// a move of the high- or low-priority conditions, with an arrowhead where
// it leads; each line's words placed where they overlap no other word, box
// or arrowhead; a box for each room, a link to its entry, grey when nothing
// leads to it from the start.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "map/map.h"
#include "varnox-explore/game_index.h"
#include "varnox-explore/sections.h"

namespace {

// The drawing's unit is the point (72 an inch), as the boxes are sized for
// labels of 10 points; a line's words are 8 points.
constexpr double unit = 72, word_size = 8, arrow_size = 7;

struct box {
  double x0, y0, x1, y1;
  bool overlaps(const box &b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

// The boxes placed so far, in square cells over the drawing's extent, so
// that a word's place is checked against what stands near it alone. A box
// outside the extent (a word beside an edge) counts in the cells at the
// edge. The cells are at least 48 points square, and larger on a map so big
// that more than 65,536 of them would cover it.
class placed_boxes {
 public:
  void cover(const box &extent) {
    extent_ = extent;
    double w = std::max(extent.x1 - extent.x0, 1.0), h = std::max(extent.y1 - extent.y0, 1.0);
    cell_ = std::max(48.0, std::sqrt(w * h / 65536));
    columns_ = static_cast<int64_t>(w / cell_) + 1;
    rows_ = static_cast<int64_t>(h / cell_) + 1;
    cells_.assign(static_cast<size_t>(columns_ * rows_), {});
    boxes_.clear();
  }
  void add(const box &b) {
    auto n = static_cast<uint32_t>(boxes_.size());
    boxes_.push_back(b);
    each_cell(b, [&](std::vector<uint32_t> &c) {
      c.push_back(n);
      return true;
    });
  }
  bool free(const box &b) {
    bool clear = true;
    each_cell(b, [&](std::vector<uint32_t> &c) {
      for (uint32_t i : c)
        if (boxes_[i].overlaps(b)) return clear = false;
      return true;
    });
    return clear;
  }

 private:
  int64_t column(double x) const {
    return std::clamp(static_cast<int64_t>(std::floor((x - extent_.x0) / cell_)), int64_t{0},
                      columns_ - 1);
  }
  int64_t row(double y) const {
    return std::clamp(static_cast<int64_t>(std::floor((y - extent_.y0) / cell_)), int64_t{0},
                      rows_ - 1);
  }
  // Calls f with each cell the box meets, until f returns false.
  template <class F>
  void each_cell(const box &b, F f) {
    for (int64_t c = column(b.x0); c <= column(b.x1); c++)
      for (int64_t r = row(b.y0); r <= row(b.y1); r++)
        if (!f(cells_[static_cast<size_t>(r * columns_ + c)])) return;
  }
  box extent_{};
  double cell_ = 48;
  int64_t columns_ = 1, rows_ = 1;
  std::vector<box> boxes_;
  std::vector<std::vector<uint32_t>> cells_;
};

struct point {
  double x, y;
};

// Where the segment from a box's centre toward `to` leaves the box.
point edge_of(point centre, double half_w, double half_h, point to) {
  double dx = to.x - centre.x, dy = to.y - centre.y;
  if (dx == 0 && dy == 0) return centre;
  double t = std::min(dx != 0 ? half_w / std::fabs(dx) : 1e9, dy != 0 ? half_h / std::fabs(dy) : 1e9);
  t = std::min(t, 1.0);
  return {centre.x + dx * t, centre.y + dy * t};
}

void coordinate(page_writer &w, double v) { w.tenths(v); }

void attribute(page_writer &w, const char *name, double v) {
  w.put(' ');
  w.markup(name);
  w.markup("=\"");
  coordinate(w, v);
  w.put('"');
}

struct svg_map {
  page_writer &w;
  const game_map &m;
  const map_drawing &d;
  double top;  // the drawing's highest y, in inches: SVG's y runs down
  placed_boxes placed;

  point centre(int32_t from, uint32_t place) const {
    if (from == any_room) return {d.anywhere_x * unit, (top - d.anywhere_y) * unit};
    return {d.x[place] * unit, (top - d.y[place]) * unit};
  }
  double half_w(int32_t from, uint32_t place) const {
    return from == any_room ? 0.45 * unit : d.width[place] * unit / 2;
  }
  double half_h(int32_t from, uint32_t place) const {
    return from == any_room ? 0.2 * unit : d.height[place] * unit / 2;
  }

  void rooms_placed() {
    for (size_t i = 0; i < m.rooms.size(); i++) {
      point c = centre(0, static_cast<uint32_t>(i));
      double hw = d.width[i] * unit / 2, hh = d.height[i] * unit / 2;
      placed.add({c.x - hw, c.y - hh, c.x + hw, c.y + hh});
    }
    if (m.any_room_moves) {
      point c = centre(any_room, 0);
      placed.add({c.x - 0.45 * unit, c.y - 0.2 * unit, c.x + 0.45 * unit, c.y + 0.2 * unit});
    }
  }

  // A word beside the line from a to b, near a: the first place along the
  // line's first half, on either side, where it overlaps nothing placed;
  // the nearest one when there is none.
  void word(std::string_view text, point a, point b) {
    if (text.empty()) return;
    double width = drawn_width(text) * word_size + 2, height = word_size + 2;
    double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (length < 1) length = 1;
    double ux = dx / length, uy = dy / length, nx = -uy, ny = ux;
    double off = std::fabs(nx) * width / 2 + std::fabs(ny) * height / 2 + 2;
    box chosen{}, first{};
    bool found = false;
    for (int step = 0; !found && step < 12; step++) {
      double along = std::min(arrow_size + 6 + step * 10.0, length / 2);
      for (int side : {1, -1}) {
        double cx = a.x + ux * along + nx * off * side, cy = a.y + uy * along + ny * off * side;
        box b{cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2};
        if (step == 0 && side == 1) first = b;
        if (placed.free(b)) {
          chosen = b;
          found = true;
          break;
        }
      }
      if (along >= length / 2) break;
    }
    if (!found) chosen = first;
    placed.add(chosen);
    w.markup("<text class=\"label\"");
    attribute(w, "x", (chosen.x0 + chosen.x1) / 2);
    attribute(w, "y", chosen.y1 - 2.5);
    w.markup(" text-anchor=\"middle\">");
    w.escaped(text);
    w.markup("</text>\n");
  }

  void arrowhead(point tip, point from) {
    double dx = tip.x - from.x, dy = tip.y - from.y, length = std::hypot(dx, dy);
    if (length < 1) return;
    double ux = dx / length, uy = dy / length;
    point base{tip.x - ux * arrow_size, tip.y - uy * arrow_size};
    double s = arrow_size * 0.45;
    w.markup("<path class=\"arrow\" d=\"");
    at('M', tip);
    at('L', {base.x - uy * s, base.y + ux * s});
    at('L', {base.x + uy * s, base.y - ux * s});
    w.markup("Z\"/>\n");
    placed.add({std::min(tip.x, base.x) - s, std::min(tip.y, base.y) - s,
                std::max(tip.x, base.x) + s, std::max(tip.y, base.y) + s});
  }

  // A way's line and arrowheads, and its words (and the way back's, for a
  // pair) once every line is drawn.
  struct words_to_place {
    size_t way;
    point a, b;      // the visible line
    bool both;       // a pair: the way back's words at b
  };
  std::vector<words_to_place> pending;

  void way(size_t i) {
    const map_way &v = m.ways[i];
    point a = centre(v.from, v.from_place), b = centre(0, v.to_place);
    if (v.from != any_room && v.from_place == v.to_place) {
      // a way back into the same room: a small loop above its box
      double hh = half_h(0, v.to_place);
      a = {b.x - 8, b.y - hh};
      b = {b.x + 8, b.y - hh};
      open_way(v, 'M', a);
      at('C', {a.x - 10, a.y - 28});
      at(' ', {b.x + 10, b.y - 28});
      at(' ', b);
      close_way(v);
      arrowhead(b, {b.x + 2, b.y - 6});
      pending.push_back({i, {a.x, a.y - 26}, {b.x, b.y - 26}, false});
      return;
    }
    // Lines between the same two rooms stand side by side, so that each
    // shows: those of one way round on alternate sides of the first; where
    // lines run both ways, each way's on its own side.
    double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length > 0 && (d.before[i] != 0 || d.turned[i])) {
      uint32_t k = d.before[i];
      double side = d.turned[i] ? 3.5 + 7.0 * k : (k % 2 == 1 ? 1 : -1) * 7.0 * ((k + 1) / 2);
      // each line's own normal: the two ways round are on opposite sides
      double nx = -(b.y - a.y) / length * side, ny = (b.x - a.x) / length * side;
      a = {a.x + nx, a.y + ny};
      b = {b.x + nx, b.y + ny};
    }
    point p0 = edge_of(a, half_w(v.from, v.from_place), half_h(v.from, v.from_place), b);
    point p1 = edge_of(b, half_w(0, v.to_place), half_h(0, v.to_place), a);
    open_way(v, 'M', p0);
    at('L', p1);
    close_way(v);
    arrowhead(p1, p0);
    bool both = d.partner[i] >= 0;
    if (both) arrowhead(p0, p1);
    pending.push_back({i, p0, p1, both});
  }

  // A point of a path's data, after its command letter (or a space).
  void at(char command, point p) {
    w.put(command);
    coordinate(w, p.x);
    w.put(' ');
    coordinate(w, p.y);
  }

  // A way's <path>, its class, and its data from its first point.
  void open_way(const map_way &v, char command, point p) {
    w.markup("<path class=\"way");
    way_class(v);
    w.markup("\" d=\"");
    at(command, p);
  }
  void close_way(const map_way &v) {
    w.markup("\">");
    way_title(v);
    w.markup("</path>\n");
  }

  void way_class(const map_way &v) {
    if (v.kind == way_kind::local_move) w.markup(" local");
    if (v.kind == way_kind::priority_move) w.markup(" priority");
    if (v.from != any_room && !m.rooms[v.from_place].reachable) w.markup(" unreachable");
  }

  void way_title(const map_way &v) {
    if (v.kind == way_kind::connection) return;
    w.markup("<title>");
    w.escaped(m.texts[v.condition]);
    w.markup("</title>");
  }

  void room(size_t i) {
    const map_room &r = m.rooms[i];
    bool linked = r.in_table && w.index.has_room(r.number);
    if (linked) {
      w.markup("<a href=\"#room-");
      w.number(r.number);
      w.markup("\">");
    }
    w.markup("<g id=\"map-room-");
    w.number(r.number);
    w.markup("\" class=\"map-room");
    if (r.number == m.start) w.markup(" start");
    if (!r.reachable) w.markup(" unreachable");
    if (!r.in_table) w.markup(" missing");
    w.markup("\"><title>");
    w.escaped(d.labels[i]);
    w.markup("</title><rect rx=\"6\"");
    point c = centre(0, static_cast<uint32_t>(i));
    double hw = d.width[i] * unit / 2, hh = d.height[i] * unit / 2;
    attribute(w, "x", c.x - hw);
    attribute(w, "y", c.y - hh);
    attribute(w, "width", 2 * hw);
    attribute(w, "height", 2 * hh);
    w.markup("/><text text-anchor=\"middle\">");
    static label_lines label;
    break_label(d.labels[i], label);
    double first = c.y - (static_cast<double>(label.lines.size()) - 1) * label_line_height * unit / 2 + 3.5;
    for (size_t l = 0; l < label.lines.size(); l++) {
      w.markup("<tspan");
      attribute(w, "x", c.x);
      attribute(w, "y", first + static_cast<double>(l) * label_line_height * unit);
      w.put('>');
      w.escaped(label.lines[l]);
      w.markup("</tspan>");
    }
    w.markup("</text></g>");
    if (linked) w.markup("</a>");
    w.put('\n');
  }

  void draw() {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < m.rooms.size(); i++) {
      point c = centre(0, static_cast<uint32_t>(i));
      x0 = std::min(x0, c.x - d.width[i] * unit / 2);
      x1 = std::max(x1, c.x + d.width[i] * unit / 2);
      y0 = std::min(y0, c.y - d.height[i] * unit / 2);
      y1 = std::max(y1, c.y + d.height[i] * unit / 2);
    }
    if (m.any_room_moves) {
      point c = centre(any_room, 0);
      y0 = std::min(y0, c.y - 0.3 * unit);
      y1 = std::max(y1, c.y + 0.3 * unit);
    }
    constexpr double margin = 40;
    placed.cover({x0 - margin, y0 - margin, x1 + margin, y1 + margin});
    w.markup("<div class=\"frame\"><svg id=\"map\" xmlns=\"http://www.w3.org/2000/svg\" "
             "tabindex=\"0\" role=\"img\" aria-label=\"The map: drag to move it, the wheel or "
             "+ and - to zoom, 0 for the whole map\" viewBox=\"");
    coordinate(w, x0 - margin);
    w.put(' ');
    coordinate(w, y0 - margin);
    w.put(' ');
    coordinate(w, x1 - x0 + 2 * margin);
    w.put(' ');
    coordinate(w, y1 - y0 + 2 * margin);
    w.markup("\">\n");
    rooms_placed();
    for (size_t i = 0; i < m.ways.size() && !w.full(); i++)
      if (!d.drawn_with_partner(i)) way(i);
    for (const words_to_place &p : pending) {
      if (w.full()) break;
      word(m.texts[m.ways[p.way].label], p.a, p.b);
      if (p.both)
        word(m.texts[m.ways[static_cast<size_t>(d.partner[p.way])].label], p.b, p.a);
    }
    if (m.any_room_moves) {
      point c = centre(any_room, 0);
      w.markup("<g class=\"anywhere\"><ellipse");
      attribute(w, "cx", c.x);
      attribute(w, "cy", c.y);
      attribute(w, "rx", 0.45 * unit);
      attribute(w, "ry", 0.2 * unit);
      w.markup("/><text text-anchor=\"middle\"");
      attribute(w, "x", c.x);
      attribute(w, "y", c.y + 3.5);
      w.markup(">any room</text></g>\n");
    }
    for (size_t i = 0; i < m.rooms.size() && !w.full(); i++) room(i);
    w.markup("</svg></div>\n");
  }
};

}  // namespace

void map(page_writer &w) {
  static map_drawing d;
  const game_map &m = w.index.map;
  draw_map(m, d);
  double top = 0;
  for (double y : d.y) top = std::max(top, y);
  if (m.any_room_moves) top = std::max(top, d.anywhere_y);
  w.markup(
      "<p class=\"map-help\">Each box is a room and a link to its entry. A solid line is an "
      "exit, a dashed one a move of a room's local conditions, a dotted one a move of the high "
      "or low priority conditions (rest the pointer on it for its condition); a grey room is "
      "one that nothing leads to from the start. Drag to move the map, use the wheel (or + "
      "and -) to zoom, and 0 to see all of it.</p>\n");
  if (m.cut) w.markup("<p class=\"cut\">The map is cut short: the game's tables run on past what its memory can hold.</p>\n");
  svg_map{w, m, d, top, {}, {}}.draw();
}
