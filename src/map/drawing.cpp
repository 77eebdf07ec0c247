// The map as drawn: the boxes' sizes and places from the grid, and which
// ways share a line.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "map/map.h"

namespace {

// What drawing a map keeps from one map to the next, for its storage.
struct drawing_storage {
  label_lines label;
  std::vector<double> widths, heights, xs, ys;
  std::vector<std::pair<uint64_t, uint32_t>> keys;  // a key, and a way's place
  std::vector<uint32_t> cursor;
};

void find_pairs(const game_map &m, map_drawing &d, drawing_storage &s) {
  auto key = [](int32_t from, uint16_t to, heading h) {
    return static_cast<uint64_t>(static_cast<uint32_t>(from)) << 24 | uint64_t{to} << 8 |
           static_cast<uint64_t>(h);
  };
  d.partner.assign(m.ways.size(), -1);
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
    while (c < s.keys.size() && s.keys[c].first == back && d.partner[s.keys[c].second] >= 0) c++;
    if (c == s.keys.size() || s.keys[c].first != back || s.keys[c].second > i) continue;
    d.partner[i] = static_cast<int32_t>(s.keys[c].second);
    d.partner[s.keys[c].second] = static_cast<int32_t>(i);
    c++;
  }
}

// For each line drawn, how many lines from the same room to the same room
// are drawn before it, and whether a line runs the other way between them.
void count_alike(const game_map &m, map_drawing &d, drawing_storage &s) {
  s.keys.clear();
  for (size_t i = 0; i < m.ways.size(); i++) {
    if (d.drawn_with_partner(i)) continue;
    s.keys.push_back({uint64_t{static_cast<uint32_t>(m.ways[i].from)} << 32 | m.ways[i].to,
                      static_cast<uint32_t>(i)});
  }
  std::sort(s.keys.begin(), s.keys.end());
  d.before.assign(m.ways.size(), 0);
  d.turned.assign(m.ways.size(), false);
  for (size_t k = 0; k < s.keys.size(); k++) {
    uint64_t rooms = s.keys[k].first;
    if (k > 0 && rooms == s.keys[k - 1].first)
      d.before[s.keys[k].second] = d.before[s.keys[k - 1].second] + 1;
    uint64_t back = rooms << 32 | rooms >> 32;
    auto other = std::lower_bound(s.keys.begin(), s.keys.end(), std::make_pair(back, uint32_t{0}));
    d.turned[s.keys[k].second] = back != rooms && other != s.keys.end() && other->first == back;
  }
}

}  // namespace

void room_label_text(const map_room &r, bool start, std::string &s) {
  s = std::to_string(r.number);
  if (start) s += " (start)";
  s += ' ';
  s += r.in_table ? r.text : "not in the room table";
}

void draw_map(const game_map &m, map_drawing &d) {
  static drawing_storage s;
  lay_out(m, d.grid);
  // Each room's label, and the width of each column and the height of each
  // row from the largest box in it.
  s.widths.assign(static_cast<size_t>(d.grid.columns), 1.0);
  s.heights.assign(static_cast<size_t>(d.grid.rows), 0.5);
  d.labels.resize(m.rooms.size());
  d.width.resize(m.rooms.size());
  d.height.resize(m.rooms.size());
  for (size_t i = 0; i < m.rooms.size(); i++) {
    room_label_text(m.rooms[i], m.rooms[i].number == m.start, d.labels[i]);
    break_label(d.labels[i], s.label);
    size_t c = static_cast<size_t>(d.grid.rooms[i].column);
    size_t r = static_cast<size_t>(d.grid.rooms[i].row);
    double widest = 0;
    for (std::string_view line : s.label.lines) widest = std::max(widest, drawn_width(line));
    d.width[i] = widest * label_em + box_margin;
    d.height[i] = static_cast<double>(s.label.lines.size()) * label_line_height + box_margin;
    s.widths[c] = std::max(s.widths[c], d.width[i]);
    s.heights[r] = std::max(s.heights[r], d.height[i]);
  }
  // The centre of each column and row, from the west and the south.
  s.xs.resize(s.widths.size());
  s.ys.resize(s.heights.size());
  for (size_t c = 0; c < s.widths.size(); c++)
    s.xs[c] = (c == 0 ? 0 : s.xs[c - 1] + s.widths[c - 1] / 2 + column_gap) + s.widths[c] / 2;
  for (size_t r = 0; r < s.heights.size(); r++)
    s.ys[r] = (r == 0 ? 0 : s.ys[r - 1] + s.heights[r - 1] / 2 + row_gap) + s.heights[r] / 2;
  d.x.resize(m.rooms.size());
  d.y.resize(m.rooms.size());
  for (size_t i = 0; i < m.rooms.size(); i++) {
    d.x[i] = s.xs[static_cast<size_t>(d.grid.rooms[i].column)];
    d.y[i] = s.ys[static_cast<size_t>(d.grid.rooms[i].row)];
  }
  if (m.any_room_moves) {
    d.anywhere_x = s.xs[static_cast<size_t>(d.grid.anywhere.column)];
    d.anywhere_y = s.ys[static_cast<size_t>(d.grid.anywhere.row)];
  }
  find_pairs(m, d, s);
  count_alike(m, d, s);
}
