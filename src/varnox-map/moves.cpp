// The moves the condition code makes: each GOTO with a room number, read
// from the conditions as the condition reader builds them. A room's local
// conditions move the player from that room; a high- or low-priority one
// from the rooms its IF tests with AT, or from any room when it tests none.
// A move is labelled with the verbs its IF tests (the first few of them), or
// with the condition's number when it tests none, and carries the condition
// in source form.
#include <cstring>
#include <string>
#include <string_view>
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
// under NOT says where the move does not happen, and is left out. Kept from
// one condition to the next, for its storage.
class tests {
 public:
  std::vector<uint8_t> verbs;
  std::vector<uint16_t> rooms;

  void read(const condition &c) {
    for (uint8_t v : verbs) verb_seen_[v] = false;
    for (uint16_t r : rooms) room_seen_[r] = false;
    verbs.clear();
    rooms.clear();
    for (int32_t item : c.items) {
      if (!operation(node(c, item), if_test)) continue;
      // Left operands first, as the source form reads.
      todo_.assign(1, node(c, item).arg[0]);
      while (!todo_.empty()) {
        int32_t n = todo_.back();
        todo_.pop_back();
        if (n < 0) continue;
        const cond_node &x = node(c, n);
        if (x.what != cond_node::kind::operation || x.op == negation) continue;
        uint16_t value;
        if (x.op == verb_test && constant(c, x.arg[0], value)) {
          uint8_t v = static_cast<uint8_t>(value & 0xFF);
          if (!verb_seen_[v]) verbs.push_back(v);
          verb_seen_[v] = true;
        } else if (x.op == at_test && constant(c, x.arg[0], value)) {
          if (!room_seen_[value]) rooms.push_back(value);
          room_seen_[value] = true;
        }
        todo_.push_back(x.arg[1]);
        todo_.push_back(x.arg[0]);
      }
    }
  }

 private:
  // Which verbs and rooms the lists hold: a condition can test thousands of
  // rooms, and each is looked for in the ones before it.
  std::vector<bool> verb_seen_ = std::vector<bool>(256, false);
  std::vector<bool> room_seen_ = std::vector<bool>(65536, false);
  std::vector<int32_t> todo_;
};

// The condition's tooltip, its source form cut where no real condition runs,
// into `tip`.
void tooltip(const condition &c, source_writer &source, std::string &tip) {
  std::string_view s = source.text(c, false);
  if (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  bool cut = s.size() > tooltip_limit;
  tip.assign(s.substr(0, tooltip_limit));
  if (cut) tip += "...";
}

// One table's block: where its moves start, and the label of a condition
// that tests no verb.
struct block_place {
  way_kind kind;
  int32_t room;        // a local block's room; any_room for the other two
  const char *number;  // "condition", "high priority", "low priority"
};

// What the reading of moves keeps from one condition to the next, and from
// one map to the next, for its storage: the condition reader's nodes, the
// source form, the tests and the lists of rooms.
struct move_storage {
  condition_reader reader;
  condition c{};
  source_writer source;
  std::vector<uint16_t> targets;
  tests tested;
  std::string label, tip;
  std::vector<int32_t> from;
};

class move_reader {
 public:
  move_reader(map_builder &b, move_storage &s) : b_(b), s_(s) {}

  // Reads one block's moves, a condition at a time; false once the map is
  // full or the reading cut.
  bool read(instruction_walk &code, const block_place &place) {
    for (size_t number = 1; s_.reader.next(code, s_.c); number++) {
      read_ += s_.c.nodes.size();
      if (!moves(s_.c, number, place)) return false;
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
    s_.targets.clear();
    for (int32_t item : c.items) {
      uint16_t room;
      if (operation(node(c, item), go_to) && constant(c, node(c, item).arg[0], room))
        s_.targets.push_back(room);
    }
    if (s_.targets.empty()) return true;
    s_.tested.read(c);
    const std::vector<uint8_t> &verbs = s_.tested.verbs;
    s_.label.clear();
    for (size_t i = 0; i < verbs.size() && i < label_words; i++) {
      if (i != 0) s_.label += ", ";
      s_.label += b_.text_at(b_.verb_word(verbs[i]));
    }
    if (verbs.size() > label_words) s_.label += ", ...";
    if (s_.label.empty()) s_.label = std::string(place.number) + " " + std::to_string(number);
    tooltip(c, s_.source, s_.tip);
    // Every way of the condition shares its label and its tooltip.
    map_way way{place.room, 0, place.kind, verbs.size() == 1, b_.text(s_.label), b_.text(s_.tip)};
    s_.from.clear();
    if (place.kind == way_kind::local_move || s_.tested.rooms.empty())
      s_.from.push_back(place.room);
    else
      for (uint16_t r : s_.tested.rooms) s_.from.push_back(r);
    for (uint16_t to : s_.targets)
      for (int32_t f : s_.from) {
        way.from = f;
        way.to = to;
        if (!b_.add_way(way)) return false;
      }
    return true;
  }

  map_builder &b_;
  size_t read_ = 0;
  move_storage &s_;
};

}  // namespace

void read_moves(map_builder &b) {
  static move_storage storage;
  move_reader moves(b, storage);
  local_walk entries;
  for (local_entry e; entries.next(e);)
    if (!moves.read(entries.code(), {way_kind::local_move, e.room, "condition"})) return;
  if (!moves.read(hpcs_table(), {way_kind::priority_move, any_room, "high priority"})) return;
  moves.read(lpcs_table(), {way_kind::priority_move, any_room, "low priority"});
}
