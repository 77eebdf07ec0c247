// The map from the room table: a room for the first record of each number,
// a connection for each of its exits, and the starting room; then the moves
// of the condition tables, the labels of ways alike told apart, and which
// rooms the player can reach.
#include <utility>

#include "map/map.h"
#include "map/map_builder.h"
#include "world/world.h"

namespace {

void read_connections(map_builder &b, const std::vector<room_record> &rooms) {
  size_t read = 0;
  for (const room_record &r : rooms) {
    exit_walk exits(r.body(), r.length);
    for (room_exit e; exits.next(e);) {
      if (++read > max_exits) {
        b.cut();
        return;
      }
      if (!b.add_way({r.number, e.room, way_kind::connection, b.verb_heading(e.direction),
                      b.verb_word(e.direction), 0}))
        return;
    }
  }
}

}  // namespace

game_map read_map() {
  game_map m;
  map_builder b(m);
  std::vector<room_record> rooms;  // the first record of each number
  room_walk walk;
  for (room_record r; walk.next(r);) {
    if (b.has(r.number)) continue;
    text_at d = room_description(r.body(), r.length);
    if (!b.add_room(r.number, lookup_text(d.addr, d.length))) break;
    rooms.push_back(r);
  }
  m.start = peek2(pfa->startroom_addr);
  b.mention(m.start);
  if (!b.full()) read_connections(b, rooms);
  if (!b.full()) read_moves(b);
  if (!b.full()) b.tell_apart();
  b.find_reachable();
  return m;
}
