// The rooms on a grid. Columns and rows are kept as two lists in their order
// on the map, so that opening a new one between two others costs nothing and
// moves every room beyond it one step outward at once; a cell is a column
// and a row of those lists, and a room's place on the map is the rank of its
// column and its row, counted once every room is placed.
#include "map/map.h"

#include <algorithm>
#include <cmath>

namespace {

// A list of lines (columns or rows) in their order on the map, by number.
class lines {
 public:
  int32_t add() {
    next_.push_back(-1);
    prev_.push_back(-1);
    return static_cast<int32_t>(next_.size() - 1);
  }
  // The line after (side > 0) or before (side < 0) the line; -1 at an end.
  int32_t beside(int32_t line, int side) const {
    return side > 0 ? next_[static_cast<size_t>(line)] : prev_[static_cast<size_t>(line)];
  }
  // A new line next to the line, on the side.
  int32_t open(int32_t line, int side) {
    int32_t l = add(), other = beside(line, side);
    std::vector<int32_t> &out = side > 0 ? next_ : prev_, &back = side > 0 ? prev_ : next_;
    out[static_cast<size_t>(l)] = other;
    back[static_cast<size_t>(l)] = line;
    out[static_cast<size_t>(line)] = l;
    if (other >= 0) back[static_cast<size_t>(other)] = l;
    return l;
  }
  // The line beside the line on the side, opened when there is none (a
  // side of 0 is the line itself).
  int32_t step(int32_t line, int side) {
    if (side == 0) return line;
    int32_t l = beside(line, side);
    return l >= 0 ? l : open(line, side);
  }
  // The rank of every line of the list that holds the line, from its first;
  // returns how many it holds.
  int32_t rank(int32_t line, std::vector<int32_t> &ranks) const {
    while (prev_[static_cast<size_t>(line)] >= 0) line = prev_[static_cast<size_t>(line)];
    int32_t n = 0;
    for (; line >= 0; line = next_[static_cast<size_t>(line)]) ranks[static_cast<size_t>(line)] = n++;
    return n;
  }
  size_t size() const { return next_.size(); }
  void clear() {
    next_.clear();
    prev_.clear();
  }

 private:
  std::vector<int32_t> next_, prev_;
};

// The rooms by cell (a column's and a row's number, as one key): open
// addressing in one array, kept from one map to the next.
class cell_table {
 public:
  void clear(size_t rooms) {
    size_t size = 16;
    while (size < 2 * rooms) size *= 2;
    slots_.assign(size, empty);
  }
  bool has(uint64_t key) const {
    for (size_t i = first(key);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i] == key) return true;
      if (slots_[i] == empty) return false;
    }
  }
  void add(uint64_t key) {
    size_t i = first(key);
    while (slots_[i] != empty) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = key;
  }

 private:
  static constexpr uint64_t empty = ~uint64_t{0};
  size_t first(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> 20) & (slots_.size() - 1);
  }
  std::vector<uint64_t> slots_;
};

// A way as one of its rooms sees it: the other room and the heading it lies
// in from this one.
struct side_way {
  uint32_t other;
  heading toward;
};

// Where a room that no compass way places looks for a free cell next to the
// room it is joined to: beside it on a slant first, so that its line is not
// taken for a compass way; above for a way up or in, below for the others.
const grid_step upward[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
const grid_step downward[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};

class placer {
 public:
  // Starts on a map, with the storage of the last one.
  void reset(const game_map &m) {
    rooms_ = m.rooms.size();
    column_.assign(rooms_, -1);
    row_.assign(rooms_, -1);
    columns_.clear();
    rows_.clear();
    cells_.clear(rooms_);
    order_.clear();
    next_ = 0;
    // The ways at each room, counted first and then filled, in the map's
    // order: connections before moves.
    first_.assign(rooms_ + 1, 0);
    auto ends = [&](const map_way &w, uint32_t &a, uint32_t &b) {
      if (w.from == any_room || w.from == w.to) return false;
      a = w.from_place;
      b = w.to_place;
      return true;
    };
    uint32_t a, b;
    for (const map_way &w : m.ways)
      if (ends(w, a, b)) {
        first_[a + 1]++;
        first_[b + 1]++;
      }
    for (size_t i = 0; i < rooms_; i++) first_[i + 1] += first_[i];
    ways_.resize(first_[rooms_]);
    examined_.assign(first_.begin(), first_.end() - 1);
    for (const map_way &w : m.ways)
      if (ends(w, a, b)) {
        ways_[examined_[a]++] = {b, w.toward};
        ways_[examined_[b]++] = {a, opposite(w.toward)};
      }
    examined_.assign(first_.begin(), first_.end() - 1);
  }

  // Lays out the part of the map that holds the room, from it.
  void part(uint32_t room) {
    part_columns_ = columns_.size();
    part_rows_ = rows_.size();
    column_[room] = columns_.add();
    row_[room] = rows_.add();
    take(room);
    size_t fallback = order_.size() - 1;
    for (;;) {
      // Every compass way from the rooms placed...
      while (next_ < order_.size()) {
        uint32_t from = order_[next_++];
        for (uint32_t i = first_[from]; i < first_[from + 1]; i++) {
          const side_way &w = ways_[i];
          if (on_compass(w.toward) && column_[w.other] < 0) compass_step(from, w);
        }
      }
      // ...then one other way to a room not yet placed, and on again.
      for (;;) {
        if (fallback == order_.size()) return;
        uint32_t from = order_[fallback];
        uint32_t &i = examined_[from];
        while (i < first_[from + 1] && column_[ways_[i].other] >= 0) i++;
        if (i < first_[from + 1]) break;
        fallback++;
      }
      uint32_t from = order_[fallback];
      beside(from, ways_[examined_[from]]);
    }
  }

  bool placed(uint32_t room) const { return column_[room] >= 0; }
  const std::vector<uint32_t> &order() const { return order_; }
  int32_t column(uint32_t room) const { return column_[room]; }
  int32_t row(uint32_t room) const { return row_[room]; }
  const lines &columns() const { return columns_; }
  const lines &rows() const { return rows_; }

 private:
  static uint64_t key(int32_t column, int32_t row) {
    return static_cast<uint64_t>(static_cast<uint32_t>(column)) << 32 | static_cast<uint32_t>(row);
  }
  bool taken(int32_t column, int32_t row) const {
    return column >= 0 && row >= 0 && cells_.has(key(column, row));
  }
  void take(uint32_t room) {
    cells_.add(key(column_[room], row_[room]));
    order_.push_back(room);
  }

  // Whether the part being laid out is wider on the page than it is tall: a
  // column is about twice as wide as a row is tall.
  bool wider_than_tall() const {
    return (columns_.size() - part_columns_) * 2 >= rows_.size() - part_rows_;
  }

  // The room a compass way reaches from a placed room goes one step that
  // way; if that cell is taken, into a new column (or, for north and south,
  // row) opened next to the placed room on that side.
  void compass_step(uint32_t from, const side_way &w) {
    grid_step s = step_of(w.toward);
    int32_t c = s.dx == 0 ? column_[from] : columns_.beside(column_[from], s.dx);
    int32_t r = s.dy == 0 ? row_[from] : rows_.beside(row_[from], s.dy);
    if (taken(c, r)) {
      // A slant opens a column or a row, whichever keeps the part squarer.
      bool column = s.dy == 0 || (s.dx != 0 && !wider_than_tall());
      if (column)
        c = columns_.open(column_[from], s.dx);
      else
        r = rows_.open(row_[from], s.dy);
    }
    column_[w.other] = c >= 0 ? c : columns_.step(column_[from], s.dx);
    row_[w.other] = r >= 0 ? r : rows_.step(row_[from], s.dy);
    take(w.other);
  }

  // The room another way reaches goes into the first free cell next to the
  // placed room; into a new column or row beside it when all eight are
  // taken.
  void beside(uint32_t from, const side_way &w) {
    const grid_step *order =
        w.toward == heading::up || w.toward == heading::in ? upward : downward;
    for (size_t i = 0; i < 8; i++) {
      grid_step s = order[i];
      int32_t c = s.dx == 0 ? column_[from] : columns_.beside(column_[from], s.dx);
      int32_t r = s.dy == 0 ? row_[from] : rows_.beside(row_[from], s.dy);
      if (taken(c, r)) continue;
      column_[w.other] = c >= 0 ? c : columns_.step(column_[from], s.dx);
      row_[w.other] = r >= 0 ? r : rows_.step(row_[from], s.dy);
      take(w.other);
      return;
    }
    // A new column or row, whichever keeps the part squarer, on alternate
    // sides.
    bool column = !wider_than_tall();
    int side = (order_.size() & 1) != 0 ? 1 : -1;
    column_[w.other] = column ? columns_.open(column_[from], side) : column_[from];
    row_[w.other] = column ? row_[from] : rows_.open(row_[from], side);
    take(w.other);
  }

  size_t rooms_ = 0;
  std::vector<uint32_t> first_;
  std::vector<side_way> ways_;
  std::vector<uint32_t> examined_;  // each room's next way to look along for a room to place
  std::vector<int32_t> column_, row_;
  lines columns_, rows_;
  size_t part_columns_ = 0, part_rows_ = 0;  // the lines of the parts before this one
  cell_table cells_;
  std::vector<uint32_t> order_;  // the rooms in the order they were placed
  size_t next_ = 0;              // the next of them whose compass ways to follow
};

// A laid-out part: its rooms (a range of the placer's order), its size, and
// where it goes, counted from the map's top left corner downward.
struct part {
  size_t first, end;
  int32_t columns, rows;
  int32_t left = 0, top = 0;
};

}  // namespace

void lay_out(const game_map &m, map_layout &out) {
  // Kept from one map to the next, for their storage.
  static placer p;
  static std::vector<part> parts;
  static std::vector<int32_t> column_rank, row_rank;
  out.rooms.resize(m.rooms.size());
  out.columns = out.rows = 0;
  out.anywhere = {0, 0};
  if (m.rooms.empty()) return;
  p.reset(m);
  parts.clear();
  // The starting room's part first, then the others in the map's order.
  for (size_t r = 0; r < m.rooms.size(); r++)
    if (m.rooms[r].number == m.start) {
      p.part(static_cast<uint32_t>(r));
      parts.push_back({0, p.order().size(), 0, 0});
    }
  for (size_t r = 0; r < m.rooms.size(); r++) {
    if (p.placed(static_cast<uint32_t>(r))) continue;
    size_t first = p.order().size();
    p.part(static_cast<uint32_t>(r));
    parts.push_back({first, p.order().size(), 0, 0});
  }
  column_rank.assign(p.columns().size(), 0);
  row_rank.assign(p.rows().size(), 0);
  double area = 0;
  int32_t widest = 0;
  for (part &t : parts) {
    uint32_t room = p.order()[t.first];
    t.columns = p.columns().rank(p.column(room), column_rank);
    t.rows = p.rows().rank(p.row(room), row_rank);
    area += double(t.columns + 1) * (t.rows + 1);
    widest = std::max(widest, t.columns);
  }
  // Parts side by side, one empty column and row between them, in rows of
  // parts about as wide on the page as they are tall all together: a cell
  // is about twice as wide as it is tall.
  const int32_t shelf = std::max(widest, static_cast<int32_t>(std::ceil(std::sqrt(area / 2))));
  int32_t x = 0, y = 0, height = 0, width = 0;
  for (part &t : parts) {
    if (x > 0 && x + t.columns > shelf) {
      x = 0;
      y += height + 1;
      height = 0;
    }
    t.left = x;
    t.top = y;
    x += t.columns + 1;
    height = std::max(height, t.rows);
    width = std::max(width, t.left + t.columns);
  }
  const int32_t top = m.any_room_moves ? 1 : 0;  // a row above for the any-room node
  out.columns = width;
  out.rows = y + height + top;
  for (const part &t : parts)
    for (size_t i = t.first; i < t.end; i++) {
      uint32_t room = p.order()[i];
      int32_t down = top + t.top + (t.rows - 1 - row_rank[static_cast<size_t>(p.row(room))]);
      out.rooms[room] = {t.left + column_rank[static_cast<size_t>(p.column(room))],
                         out.rows - 1 - down};
    }
  out.anywhere = {0, out.rows - 1};
}
