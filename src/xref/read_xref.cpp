// Reading the cross-reference: the tables' links, the map's moves and one
// pass of the condition reader, gathered and then sorted by what they name.
#include <algorithm>
#include <utility>

#include "conditions/source.h"
#include "world/world.h"
#include "xref/xref.h"

namespace {

// The order the kinds are listed in (no entry is of kind nothing).
int rank(names kind) {
  static const int ranks[] = {
      /* nothing */ 0, /* room */ 0,   /* object */ 1, /* message */ 2, /* noun */ 6,
      /* verb */ 5,    /* adverb */ 7, /* marker */ 3, /* counter */ 4,
  };
  return ranks[static_cast<int>(kind)];
}

// The place of an entry in the order of the cross-reference: its kind,
// whether it is computed, its number, and its link's kind, or a use's (the
// uses of a number keep the order they were read in).
uint32_t order_of(const xref_entry &e) {
  uint32_t group = static_cast<uint32_t>(std::min(e.how, xref_how::tested));
  return ((static_cast<uint32_t>(rank(e.kind)) * 2 + e.computed) << 16 | e.number) << 4 | group;
}

// What reading keeps from one game to the next, for its storage: the
// condition reader, the rooms and objects seen, and the sort's counts and
// entries.
struct xref_storage {
  condition_reader reader;
  condition c{};
  std::vector<bool> rooms_seen = std::vector<bool>(65536, false);
  std::vector<bool> objects_seen = std::vector<bool>(256, false);
  std::vector<uint32_t> counts;
  std::vector<xref_entry> sorted;
};

// Sorts the entries by their order, each run of one order as it was read: a
// radix sort of two stable passes, by the order's low 12 bits and then its
// high 12, so that a damaged game's hundreds of thousands of entries cost
// two steps each.
void sort_entries(std::vector<xref_entry> &entries, xref_storage &s) {
  constexpr unsigned digit_bits = 12;
  constexpr uint32_t digits = 1u << digit_bits;
  static_assert(2 * digit_bits >= 24, "the order takes 24 bits");
  s.sorted.resize(entries.size());
  for (unsigned shift : {0u, digit_bits}) {
    s.counts.assign(digits + 1, 0);
    for (const xref_entry &e : entries) s.counts[(order_of(e) >> shift & (digits - 1)) + 1]++;
    for (uint32_t d = 0; d < digits; d++) s.counts[d + 1] += s.counts[d];
    for (const xref_entry &e : entries) s.sorted[s.counts[order_of(e) >> shift & (digits - 1)]++] = e;
    entries.swap(s.sorted);
  }
}

class xref_reader {
 public:
  xref_reader(cross_reference &x, xref_storage &s) : x_(x), s_(s) {}

  void link(names kind, uint16_t number, xref_how how, int32_t other) {
    xref_entry e{};
    e.kind = kind;
    e.number = number;
    e.how = how;
    e.other = other;
    x_.entries.push_back(e);
  }

  void exits() {
    std::vector<bool> &seen = s_.rooms_seen;
    seen.assign(seen.size(), false);
    size_t read = 0;
    room_walk rooms;
    for (room_record r; rooms.next(r);) {
      if (seen[r.number]) continue;
      seen[r.number] = true;
      exit_walk exits(r.body(), r.length);
      for (room_exit e; exits.next(e);) {
        if (++read > max_exits) {
          x_.cut = true;
          return;
        }
        link(names::room, r.number, xref_how::exit_out, e.room);
        x_.entries.back().word = e.direction;
        link(names::room, e.room, xref_how::exit_in, r.number);
        x_.entries.back().word = e.direction;
        link(names::verb, e.direction, xref_how::exit_word, r.number);
        x_.entries.back().to = e.room;
      }
    }
  }

  void objects() {
    std::vector<bool> &seen = s_.objects_seen;
    seen.assign(seen.size(), false);
    record_walk records(object_records);
    for (record r; records.next(r);) {
      if (seen[r.number]) continue;
      seen[r.number] = true;
      uint16_t room = object_start(r);
      link(names::object, r.number, xref_how::starts_in, room);
      // An object carried, or nowhere, starts in no room.
      if (room != 0 && room < carried_room) link(names::room, room, xref_how::holds, r.number);
    }
  }

  void moves(const game_map &m) {
    if (m.cut) x_.cut = true;
    for (const map_way &w : m.ways) {
      if (w.kind == way_kind::connection) continue;
      if (w.from != any_room) {
        link(names::room, static_cast<uint16_t>(w.from), xref_how::move_out, w.to);
        x_.entries.back().move = w.kind;
        x_.entries.back().label = w.label;
      }
      link(names::room, w.to, xref_how::move_in, w.from);
      x_.entries.back().move = w.kind;
      x_.entries.back().label = w.label;
    }
    x_.texts = m.texts;
  }

  // One block's conditions; false once the reading is cut.
  bool uses(instruction_walk &code, condition_table table, uint16_t room) {
    for (uint32_t number = 1; s_.reader.next(code, s_.c); number++) {
      read_ += s_.c.nodes.size();
      if (read_ > max_instructions) {
        x_.cut = true;
        return false;
      }
      for (const mention &m : s_.c.mentions) {
        static const xref_how hows[] = {xref_how::tested, xref_how::changed, xref_how::written};
        xref_entry e{};
        e.kind = m.kind;
        e.number = m.number;
        e.computed = m.computed;
        e.how = hows[static_cast<int>(m.how)];
        e.op = m.op;
        e.at = {table, room, number};
        x_.entries.push_back(e);
      }
    }
    return true;
  }

  bool uses(uint16_t addr, condition_table table) {
    instruction_walk code(addr);
    return uses(code, table, 0);
  }

 private:
  cross_reference &x_;
  xref_storage &s_;
  size_t read_ = 0;
};

}  // namespace

void read_cross_reference(cross_reference &x) { read_cross_reference(x, read_map()); }

void read_cross_reference(cross_reference &x, const game_map &map) {
  static xref_storage storage;
  x.entries.clear();
  x.texts.clear();
  x.cut = false;
  xref_reader r(x, storage);
  r.link(names::room, peek2(pfa->startroom_addr), xref_how::start, 0);
  r.exits();
  r.objects();
  r.moves(map);
  if (r.uses(hpcs_table(), condition_table::high)) {
    local_walk entries;
    bool going = true;
    for (local_entry e; going && entries.next(e);)
      going = r.uses(entries.code(), condition_table::local, e.room);
    if (going) r.uses(lpcs_table(), condition_table::low);
  }
  sort_entries(x.entries, storage);
}

std::span<const xref_entry> entries_of(const cross_reference &x, names kind, uint16_t number,
                                       bool computed) {
  xref_entry want{};
  want.kind = kind;
  want.computed = computed;
  want.number = computed ? 0 : number;
  auto number_of = [](const xref_entry &e) { return order_of(e) >> 4; };
  auto first = std::lower_bound(
      x.entries.begin(), x.entries.end(), want,
      [&](const xref_entry &e, const xref_entry &w) { return number_of(e) < number_of(w); });
  auto last = std::upper_bound(
      first, x.entries.end(), want,
      [&](const xref_entry &w, const xref_entry &e) { return number_of(w) < number_of(e); });
  return {first, last};
}

const char *kind_name(names kind) {
  static const char *const kinds[] = {"", "room", "object", "message", "noun",
                                      "verb", "adverb", "marker", "counter"};
  return kinds[static_cast<int>(kind)];
}

const char *use_name(xref_how how) {
  switch (how) {
    case xref_how::tested: return "tested";
    case xref_how::changed: return "changed";
    case xref_how::written: return "written";
    default: return "";
  }
}

std::string place_name(const condition_place &at) {
  std::string name;
  switch (at.table) {
    case condition_table::high: name = "high priority "; break;
    case condition_table::low: name = "low priority "; break;
    case condition_table::local:
      name = "local " + std::to_string(at.room) + ", condition ";
      break;
  }
  return name + std::to_string(at.number);
}
