// The entries' common parts.
#include "varnox-explore/sections.h"

#include "varnox-explore/game_index.h"

void open_entry(page_writer &w, const char *kind, unsigned n, const char *title) {
  w.markup("<article class=\"entry\" id=\"");
  w.markup(kind);
  w.put('-');
  w.number(n);
  w.markup("\">\n<h3><a href=\"#");
  w.markup(kind);
  w.put('-');
  w.number(n);
  w.markup("\">");
  w.markup(title);
  w.number(n);
  w.markup("</a></h3>\n");
}

void close_entry(page_writer &w) { w.markup("</article>\n"); }

void room_named(page_writer &w, uint16_t room) {
  w.markup("room ");
  w.room_link(room);
  if (w.index.has_room(room)) {
    w.markup(" <span class=\"gist\">");
    w.gist(names::room, room);
    w.markup("</span>");
  }
}

void direction_word(page_writer &w, uint8_t verb) {
  const word_index &verbs = w.index.verbs;
  if (verbs.at[verb] < 0) {
    w.markup("verb ");
    w.number(verb);
    return;
  }
  w.markup("<a class=\"word\" href=\"#verb-");
  w.number(verb);
  w.markup("\">");
  w.word(verbs.groups[static_cast<size_t>(verbs.at[verb])].words.front());
  w.markup("</a>");
}
