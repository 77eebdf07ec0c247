// The rooms: each one's description, picture, exits and moves, the objects
// that start there, its local conditions, the ways in, and the conditions
// that name it.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "varnox-explore/game_index.h"
#include "varnox-explore/sections.h"

namespace {

void exits(page_writer &w, const room_record &r) {
  w.markup("<dt>Exits</dt><dd><ul class=\"ways\">");
  exit_walk walk(r.body(), r.length);
  bool any = false;
  // The bound is tested before the walk takes its next exit, and the flag is set only after an
  // item has been written, so it tells whether the list holds anything.
  for (room_exit e; !w.full() && walk.next(e); any = true) {
    w.markup("<li>");
    direction_word(w, e.direction);
    w.markup(" to ");
    room_named(w, e.room);
    w.markup("</li>");
  }
  w.markup(any ? "</ul></dd>\n" : "<li>none</li></ul></dd>\n");
}

// The entry's label is an index into the cross-reference's texts. They are escaped because they
// may hold any character.
void move_word(page_writer &w, const xref_entry &e) {
  w.markup(e.move == way_kind::local_move ? "local move " : "priority move ");
  w.markup("<span class=\"word\">");
  w.escaped(w.index.xref.texts[e.label]);
  w.markup("</span>");
}

// The links the cross-reference has for the room, of one kind, as <dt>/<dd>.
template <class Item>
void links(page_writer &w, uint16_t room, std::initializer_list<xref_how> hows, const char *title,
           Item item) {
  // The heading waits for the first entry that matches, so a room with none of these links gets no
  // empty list. When the section is full the loop breaks rather than returns, and the list already
  // opened is still closed below.
  bool any = false;
  for (const xref_entry &e : entries_of(w.index.xref, names::room, room)) {
    if (std::find(hows.begin(), hows.end(), e.how) == hows.end()) continue;
    if (w.full()) break;
    if (!any) {
      w.markup("<dt>");
      w.markup(title);
      w.markup("</dt><dd><ul class=\"ways\">");
    }
    any = true;
    w.markup("<li>");
    item(e);
    w.markup("</li>");
  }
  if (any) w.markup("</ul></dd>\n");
}

void from_room(page_writer &w, int32_t room) {
  // The test comes before the cast, while the value still has its 32 bits; only a real room's
  // number may be narrowed to 16.
  if (room == any_room)
    w.markup("any room");
  else
    room_named(w, static_cast<uint16_t>(room));
}

void objects_here(page_writer &w, uint16_t room) {
  links(w, room, {xref_how::holds}, "Objects that start here", [&](const xref_entry &e) {
    auto n = static_cast<uint16_t>(e.other);
    w.markup("object ");
    w.object_link(n);
    // An object that the cross-reference names but the game's table lacks shows as a bare number:
    // gist() must not be asked for it.
    if (!w.index.has_object(n)) return;
    w.markup(" <span class=\"gist\">");
    w.gist(names::object, n);
    w.markup("</span>");
  });
}

void moves_out(page_writer &w, uint16_t room) {
  links(w, room, {xref_how::move_out}, "Moves", [&](const xref_entry &e) {
    move_word(w, e);
    w.markup(" to ");
    from_room(w, e.other);
  });
}

void ways_in(page_writer &w, uint16_t room) {
  // Exits and moves share one list, in the order the cross-reference holds them. The kind of each
  // entry decides what follows "by": an exit has a direction's verb, a move its label.
  links(w, room, {xref_how::exit_in, xref_how::move_in}, "Ways in", [&](const xref_entry &e) {
    w.markup("from ");
    from_room(w, e.other);
    w.markup(" by ");
    if (e.how == xref_how::exit_in)
      direction_word(w, e.word);
    else
      move_word(w, e);
  });
}

void local_conditions(page_writer &w, uint16_t room) {
  auto found = w.index.local_code.find(room);
  if (found == w.index.local_code.end()) return;
  w.markup("<dt>Local conditions</dt><dd>");
  condition_list(w, found->second, {condition_table::local, room, 0}, list_form::numbers_linked);
  w.markup("</dd>\n");
}

}  // namespace

void rooms(page_writer &w) {
  for (const room_record &r : w.index.rooms) {
    // Stopping between rooms leaves no entry half open. The rooms not reached were never noted as
    // written, and that is how entries_cut() finds them.
    if (w.full()) return;
    open_entry(w, names::room, r.number, "Room ");
    if (r.number == w.index.start) w.markup("<p class=\"start\">The game starts here.</p>\n");
    w.markup("<p class=\"text\">");
    w.text(room_description(r.body(), r.length));
    // The list opened here stays open through all the parts below, each of which adds its own <dt>
    // and <dd>; close_entry_with_uses() closes it.
    w.markup("</p>\n<dl>\n<dt>Picture</dt><dd>");
    room_picture_shown(w, room_picture(r));
    w.markup("</dd>\n");
    exits(w, r);
    moves_out(w, r.number);
    objects_here(w, r.number);
    local_conditions(w, r.number);
    ways_in(w, r.number);
    close_entry_with_uses(w, names::room, r.number);
  }
  computed_uses(w, names::room);
}
