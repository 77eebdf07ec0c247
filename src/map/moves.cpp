// The moves the condition code makes: each GOTO with a room number, read
// from the conditions as the condition reader builds them. A room's local
// conditions move the player from that room; a high- or low-priority one
// from the rooms its IF tests with AT, or from any room when it tests none.
// A move is labelled with the verbs its IF tests (the first few of them), or
// with the condition's number when it tests none, and carries the condition
// in source form. A local move's label also names the nouns and adverbs its
// IF tests when another move of the same room has its verbs and tests other
// ones (UP QUICKLY beside UP), so that the two can be told apart. Each move
// carries the terms its IFs join with AND too, beside the VERB and AT tests
// its label and its rooms show, for telling apart two ways whose labels are
// still the same.
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conditions/source.h"
#include "map/map_builder.h"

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
const uint8_t noun_test = operation_named("NOUN");
const uint8_t adverb_test = operation_named("ADVE");
const uint8_t negation = operation_named("NOT");
const uint8_t and_test = operation_named("AND");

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
// rooms the player is in, each once, in the order they are written; and the
// nouns and adverbs, which tell moves apart. A test under NOT says where the
// move does not happen, and is left out. Kept from one condition to the
// next, for its storage.
class tests {
 public:
  std::vector<uint8_t> verbs;
  std::vector<uint16_t> rooms;
  // Nouns and adverbs, as the builder's tables and numbers.
  std::vector<std::pair<map_builder::vocabulary, uint8_t>> qualifiers;

  void read(const condition &c) {
    for (uint8_t v : verbs) verb_seen_[v] = false;
    for (uint16_t r : rooms) room_seen_[r] = false;
    verbs.clear();
    rooms.clear();
    qualifiers.clear();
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
        } else if ((x.op == noun_test || x.op == adverb_test) && constant(c, x.arg[0], value) &&
                   qualifiers.size() < label_words) {
          qualifiers.push_back({x.op == noun_test ? map_builder::vocabulary::nouns
                                                  : map_builder::vocabulary::adverbs,
                                static_cast<uint8_t>(value & 0xFF)});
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

// The terms that the condition's IFs join with AND, but for the VERB and AT
// tests of a number (its label's and its rooms'), each in source form, one
// a line, into `out`: cut where no real condition runs, as a tooltip is.
void and_terms(const condition &c, source_writer &source, std::vector<int32_t> &todo,
               std::string &out) {
  out.clear();
  for (int32_t item : c.items) {
    if (!operation(node(c, item), if_test)) continue;
    todo.assign(1, node(c, item).arg[0]);
    while (!todo.empty() && out.size() <= tooltip_limit) {
      int32_t n = todo.back();
      todo.pop_back();
      if (n < 0) continue;
      const cond_node &x = node(c, n);
      uint16_t value;
      if (operation(x, and_test)) {
        todo.push_back(x.arg[1]);
        todo.push_back(x.arg[0]);
        continue;
      }
      if ((operation(x, verb_test) || operation(x, at_test)) && constant(c, x.arg[0], value))
        continue;
      if (!out.empty()) out += '\n';
      out += source.node_text(c, n, false);
    }
  }
  if (out.size() > tooltip_limit) {
    out.resize(tooltip_limit);
    out += "...";
  }
}

// One table's block: where its moves start, and the label of a condition
// that tests no verb.
struct block_place {
  way_kind kind;
  int32_t room;        // a local block's room; any_room for the other two
  const char *number;  // "condition", "high priority", "low priority"
};

// A local move, held until its room's block is read: its label's verbs (or
// the condition's number), the words of its nouns and adverbs, its tooltip's
// place in the map's texts, its heading and its rooms (in move_storage's
// list of them).
struct local_move {
  std::string verbs, qualifiers;
  uint32_t tip, tests;
  heading toward;
  size_t first_target, targets;
};

// Whether the moves of one room with the same verbs test other nouns or
// adverbs: by the verbs, the first move's qualifiers, and whether a later
// one's differ.
struct verbs_seen {
  std::string first;
  bool differ;
};

// What the reading of moves keeps from one condition to the next, and from
// one map to the next, for its storage: the condition reader's nodes, the
// source form, the tests and the lists of rooms, and a room's moves.
struct move_storage {
  condition_reader reader;
  condition c{};
  source_writer source;
  std::vector<uint16_t> targets;
  tests tested;
  std::string label, tip, terms;
  std::vector<int32_t> from, todo;
  std::vector<local_move> locals;
  size_t local_count = 0;
  std::vector<uint16_t> local_targets;
  std::unordered_map<std::string, verbs_seen> seen;
};

class move_reader {
 public:
  move_reader(map_builder &b, move_storage &s) : b_(b), s_(s) {}

  // Reads one block's moves, a condition at a time; false once the map is
  // full or the reading cut.
  bool read(instruction_walk &code, const block_place &place) {
    s_.local_count = 0;
    s_.local_targets.clear();
    for (size_t number = 1; s_.reader.next(code, s_.c); number++) {
      read_ += s_.c.nodes.size();
      if (!moves(s_.c, number, place)) return false;
    }
    if (place.kind == way_kind::local_move && !add_locals(place)) return false;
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
    heading toward = heading::none;
    for (size_t i = 0; i < verbs.size() && i < label_words; i++) {
      if (i != 0) s_.label += ", ";
      if (toward == heading::none) toward = b_.verb_heading(verbs[i]);
      s_.label += b_.text_at(b_.verb_word(verbs[i]));
    }
    if (verbs.size() > label_words) s_.label += ", ...";
    if (s_.label.empty()) s_.label = std::string(place.number) + " " + std::to_string(number);
    tooltip(c, s_.source, s_.tip);
    uint32_t tip = b_.text(s_.tip);
    and_terms(c, s_.source, s_.todo, s_.terms);
    uint32_t tests = b_.text(s_.terms);
    if (place.kind == way_kind::local_move) {
      if (s_.local_count == s_.locals.size()) s_.locals.emplace_back();
      local_move &m = s_.locals[s_.local_count++];
      m.verbs = s_.label;
      m.qualifiers.clear();
      for (const auto &[table, word] : s_.tested.qualifiers) {
        if (!m.qualifiers.empty()) m.qualifiers += ' ';
        m.qualifiers += b_.text_at(b_.word(table, word));
      }
      m.tip = tip;
      m.tests = tests;
      m.toward = toward;
      m.first_target = s_.local_targets.size();
      m.targets = s_.targets.size();
      s_.local_targets.insert(s_.local_targets.end(), s_.targets.begin(), s_.targets.end());
      return true;
    }
    s_.from.clear();
    if (s_.tested.rooms.empty())
      s_.from.push_back(place.room);
    else
      for (uint16_t r : s_.tested.rooms) s_.from.push_back(r);
    // Every way of the condition shares its label and its tooltip.
    map_way way{place.room, 0, place.kind, toward, b_.text(s_.label), tip, tests};
    for (uint16_t to : s_.targets)
      for (int32_t f : s_.from) {
        way.from = f;
        way.to = to;
        if (!b_.add_way(way)) return false;
      }
    return true;
  }

  // The room's moves, each labelled with its nouns and adverbs too when
  // another move of the room has its verbs but not its nouns and adverbs.
  bool add_locals(const block_place &place) {
    s_.seen.clear();
    for (size_t i = 0; i < s_.local_count; i++) {
      const local_move &m = s_.locals[i];
      auto [at, first] = s_.seen.try_emplace(m.verbs, verbs_seen{m.qualifiers, false});
      if (!first && at->second.first != m.qualifiers) at->second.differ = true;
    }
    for (size_t i = 0; i < s_.local_count; i++) {
      const local_move &m = s_.locals[i];
      s_.label = m.verbs;
      if (s_.seen[m.verbs].differ && !m.qualifiers.empty()) s_.label += " " + m.qualifiers;
      map_way way{place.room, 0, place.kind, m.toward, b_.text(s_.label), m.tip, m.tests};
      for (size_t t = 0; t < m.targets; t++) {
        way.to = s_.local_targets[m.first_target + t];
        if (!b_.add_way(way)) return false;
      }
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
