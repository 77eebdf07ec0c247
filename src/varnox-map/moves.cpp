// The moves the condition code makes: each GOTO with a room number, read
// from the conditions as the condition reader builds them. A room's local
// conditions move the player from that room; a high- or low-priority one
// from the rooms its IF tests with AT, or from any room when it tests none.
// A move is labelled with the verbs its IF tests (the first few of them), or
// with the condition's number when it tests none, and carries the condition
// in source form.
#include <cstring>
#include <string>
#include <vector>

#include "conditions/source.h"
#include "varnox-map/map_builder.h"

namespace {

uint8_t operation_named(const char *gac_name) {
  for (unsigned i = 0; i < 64; i++)
    if (strcmp(operations[i].gac_name, gac_name) == 0) return static_cast<uint8_t>(i);
  return 0;
}

const uint8_t go_to = operation_named("GOTO");
const uint8_t if_test = operation_named("IF");
const uint8_t verb_test = operation_named("VERB");
const uint8_t at_test = operation_named("AT");
const uint8_t negation = operation_named("NOT");

// The three condition tables of a 64 KB image, laid end to end, hold fewer
// than 65,536 instructions; tables that overlap or wrap round the image (a
// damaged one) are cut after twice that.
constexpr size_t max_instructions = 2 * 65536;

// A condition's tooltip: its source form, cut where no real condition runs.
constexpr size_t tooltip_limit = 1024;

// A move's label names this many of the verbs its condition tests, and then
// "..." when it tests more: an IF that takes every verb would otherwise
// label each of its ways with 255 words.
constexpr size_t label_words = 4;

const cond_node &node(const condition &c, int32_t n) { return c.nodes[static_cast<size_t>(n)]; }

// The number a node stands for, when it is a PUSH's value.
bool constant(const condition &c, int32_t n, uint16_t &value) {
  if (n < 0 || node(c, n).what != cond_node::kind::number) return false;
  value = node(c, n).value;
  return true;
}

bool operation(const cond_node &n, uint8_t op) {
  return n.what == cond_node::kind::operation && n.op == op;
}

// What a condition's IFs test that places a move: the verbs typed and the
// rooms the player is in, each once, in the order they are written. A test
// under NOT says where the move does not happen, and is left out.
struct tests {
  std::vector<uint8_t> verbs;
  std::vector<uint16_t> rooms;
};

template <typename T>
void add_once(std::vector<T> &list, T v) {
  for (T x : list)
    if (x == v) return;
  list.push_back(v);
}

tests tests_of(const condition &c) {
  tests t;
  for (int32_t item : c.items) {
    if (!operation(node(c, item), if_test)) continue;
    // Left operands first, as the source form reads.
    std::vector<int32_t> todo{node(c, item).arg[0]};
    while (!todo.empty()) {
      int32_t n = todo.back();
      todo.pop_back();
      if (n < 0) continue;
      const cond_node &x = node(c, n);
      if (x.what != cond_node::kind::operation || x.op == negation) continue;
      uint16_t value;
      if (x.op == verb_test && constant(c, x.arg[0], value))
        add_once(t.verbs, static_cast<uint8_t>(value & 0xFF));
      else if (x.op == at_test && constant(c, x.arg[0], value))
        add_once(t.rooms, value);
      todo.push_back(x.arg[1]);
      todo.push_back(x.arg[0]);
    }
  }
  return t;
}

std::string tooltip(const condition &c, source_writer &source) {
  std::string s = source.text(c, false);
  if (!s.empty() && s.back() == ' ') s.pop_back();
  if (s.size() > tooltip_limit) s = s.substr(0, tooltip_limit) + "...";
  return s;
}

// One table's block: where its moves start, and the label of a condition
// that tests no verb.
struct block_place {
  way_kind kind;
  int32_t room;        // a local block's room; any_room for the other two
  const char *number;  // "condition", "high priority", "low priority"
};

class move_reader {
 public:
  explicit move_reader(map_builder &b) : b_(b) {}

  // Reads one block's moves, a condition at a time; false once the map is
  // full or the reading cut.
  bool read(instruction_walk &code, const block_place &place) {
    for (size_t number = 1; reader_.next(code, c_); number++) {
      read_ += c_.nodes.size();
      if (!moves(c_, number, place)) return false;
    }
    if (read_ > max_instructions) {
      b_.cut();
      return false;
    }
    return true;
  }

  // The block at addr.
  bool read(uint16_t addr, const block_place &place) {
    instruction_walk code(addr);
    return read(code, place);
  }

 private:
  bool moves(const condition &c, size_t number, const block_place &place) {
    std::vector<uint16_t> targets;
    for (int32_t item : c.items) {
      uint16_t room;
      if (operation(node(c, item), go_to) && constant(c, node(c, item).arg[0], room))
        targets.push_back(room);
    }
    if (targets.empty()) return true;
    tests t = tests_of(c);
    std::string label;
    for (size_t i = 0; i < t.verbs.size() && i < label_words; i++)
      label += (i == 0 ? "" : ", ") + b_.text_at(b_.verb_word(t.verbs[i]));
    if (t.verbs.size() > label_words) label += ", ...";
    if (label.empty()) label = std::string(place.number) + " " + std::to_string(number);
    // Every way of the condition shares its label and its tooltip.
    map_way way{place.room, 0, place.kind, t.verbs.size() == 1, b_.text(std::move(label)),
                b_.text(tooltip(c, source_))};
    std::vector<int32_t> from;
    if (place.kind == way_kind::local_move || t.rooms.empty())
      from.push_back(place.room);
    else
      for (uint16_t r : t.rooms) from.push_back(r);
    for (uint16_t to : targets)
      for (int32_t f : from) {
        way.from = f;
        way.to = to;
        if (!b_.add_way(way)) return false;
      }
    return true;
  }

  map_builder &b_;
  size_t read_ = 0;
  // Kept from one condition to the next, for their storage.
  condition_reader reader_;
  condition c_{};
  source_writer source_;
};

}  // namespace

void read_moves(map_builder &b) {
  move_reader moves(b);
  local_walk entries;
  for (local_entry e; entries.next(e);)
    if (!moves.read(entries.code(), {way_kind::local_move, e.room, "condition"})) return;
  if (!moves.read(hpcs_table(), {way_kind::priority_move, any_room, "high priority"})) return;
  moves.read(lpcs_table(), {way_kind::priority_move, any_room, "low priority"});
}
