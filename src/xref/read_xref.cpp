// Reading the cross-reference: the tables' links, the map's moves and one
// pass of the condition reader, gathered and then sorted by what they name.
#include <algorithm>
#include <tuple>
#include <utility>

#include "conditions/source.h"
#include "world/world.h"
#include "xref/xref.h"

namespace {

// The three condition tables of a 64 KB image, laid end to end, hold fewer
// than 65,536 instructions; tables that overlap or wrap round the image (a
// damaged one) are cut after twice that, as the map cuts them.
constexpr size_t max_instructions = 2 * 65536;

// A room table laid out in a 64 KB image holds fewer exits than this, as the
// map reckons; past it the exits are cut.
constexpr size_t max_exits = 65536;

// The order the kinds are listed in.
int rank(names kind) {
  static const int ranks[] = {
      /* nothing */ 8, /* room */ 0,   /* object */ 1, /* message */ 2, /* noun */ 6,
      /* verb */ 5,    /* adverb */ 7, /* marker */ 3, /* counter */ 4,
  };
  return ranks[static_cast<int>(kind)];
}

// The uses of a number keep the order they were read in; its links come
// before them, each kind of link in xref_how's order.
int group(xref_how how) {
  return static_cast<int>(std::min(how, xref_how::tested));
}

class xref_reader {
 public:
  explicit xref_reader(cross_reference &x) : x_(x) {}

  void link(names kind, uint16_t number, xref_how how, int32_t other) {
    xref_entry e{};
    e.kind = kind;
    e.number = number;
    e.how = how;
    e.other = other;
    x_.entries.push_back(e);
  }

  void exits() {
    std::vector<bool> seen(65536, false);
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
    std::vector<bool> seen(256, false);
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
    for (uint32_t number = 1; reader_.next(code, c_); number++) {
      read_ += c_.nodes.size();
      if (read_ > max_instructions) {
        x_.cut = true;
        return false;
      }
      for (const mention &m : c_.mentions) {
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
  condition_reader reader_;
  condition c_{};
  size_t read_ = 0;
};

}  // namespace

cross_reference read_cross_reference() { return read_cross_reference(read_map()); }

cross_reference read_cross_reference(const game_map &map) {
  cross_reference x;
  xref_reader r(x);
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
  std::stable_sort(x.entries.begin(), x.entries.end(), [](const xref_entry &a, const xref_entry &b) {
    auto key = [](const xref_entry &e) {
      return std::tuple(rank(e.kind), e.computed, e.number, group(e.how));
    };
    return key(a) < key(b);
  });
  return x;
}

std::span<const xref_entry> entries_of(const cross_reference &x, names kind, uint16_t number,
                                       bool computed) {
  using key_type = std::tuple<int, bool, uint16_t>;
  auto key = [](const xref_entry &e) { return key_type(rank(e.kind), e.computed, e.number); };
  key_type want(rank(kind), computed, computed ? uint16_t{0} : number);
  auto first = std::lower_bound(x.entries.begin(), x.entries.end(), want,
                                [&](const xref_entry &e, const key_type &k) { return key(e) < k; });
  auto last = std::upper_bound(first, x.entries.end(), want,
                               [&](const key_type &k, const xref_entry &e) { return k < key(e); });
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
