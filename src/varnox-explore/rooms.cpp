// The rooms: each one's description, picture, exits, the objects that start
// there, its local conditions and the ways in.
#include <string>

#include "varnox-explore/game_index.h"
#include "varnox-explore/sections.h"

namespace {

void exits(page_writer &w, const room_record &r) {
  w.markup("<dt>Exits</dt><dd><ul class=\"ways\">");
  exit_walk walk(r.body(), r.length);
  bool any = false;
  for (room_exit e; !w.full() && walk.next(e); any = true) {
    w.markup("<li>");
    direction_word(w, e.direction);
    w.markup(" to ");
    room_named(w, e.room);
    w.markup("</li>");
  }
  w.markup(any ? "</ul></dd>\n" : "<li>none</li></ul></dd>\n");
}

void objects_here(page_writer &w, uint16_t room) {
  auto found = w.index.objects_from.find(room);
  if (found == w.index.objects_from.end()) return;
  w.markup("<dt>Objects that start here</dt><dd><ul class=\"ways\">");
  for (uint8_t n : found->second) {
    if (w.full()) break;
    w.markup("<li>object ");
    w.object_link(n);
    w.markup(" <span class=\"gist\">");
    w.text(object_text(w.index.objects[static_cast<size_t>(w.index.object_at[n])]),
           tooltip_limit);
    w.markup("</span></li>");
  }
  w.markup("</ul></dd>\n");
}

void ways_in(page_writer &w, uint16_t room) {
  auto found = w.index.ways_in.find(room);
  if (found == w.index.ways_in.end()) return;
  w.markup("<dt>Ways in</dt><dd><ul class=\"ways\">");
  for (const way_in &e : found->second) {
    if (w.full()) break;
    w.markup("<li>from ");
    room_named(w, e.from);
    w.markup(" by ");
    direction_word(w, e.direction);
    w.markup("</li>");
  }
  w.markup("</ul></dd>\n");
}

void local_conditions(page_writer &w, uint16_t room) {
  auto found = w.index.local_code.find(room);
  if (found == w.index.local_code.end()) return;
  w.markup("<dt>Local conditions</dt><dd>");
  std::string id = "local-" + std::to_string(room);
  condition_list(w, found->second, nullptr, id.c_str());
  w.markup("</dd>\n");
}

}  // namespace

void rooms(page_writer &w) {
  for (const room_record &r : w.index.rooms) {
    if (w.full()) return;
    open_entry(w, "room", r.number, "Room ");
    if (r.number == w.index.start) w.markup("<p class=\"start\">The game starts here.</p>\n");
    w.markup("<p class=\"text\">");
    w.text(room_description(r.body(), r.length));
    w.markup("</p>\n<dl>\n<dt>Picture</dt><dd>");
    w.number(room_picture(r));
    w.markup("</dd>\n");
    exits(w, r);
    objects_here(w, r.number);
    local_conditions(w, r.number);
    ways_in(w, r.number);
    w.markup("</dl>\n");
    close_entry(w);
  }
}
