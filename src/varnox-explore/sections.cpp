// The entries' common parts.
#include "varnox-explore/sections.h"

#include <string>

#include "varnox-explore/game_index.h"

void open_entry(page_writer &w, names kind, uint16_t n, const char *title) {
  w.index.written.note(kind, n);
  w.markup("<article class=\"entry\" id=\"");
  w.markup(kind_name(kind));
  w.put('-');
  w.number(n);
  w.markup("\">\n<h3><a href=\"#");
  w.markup(kind_name(kind));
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

namespace {

void cut_entry(page_writer &w, std::string_view id, std::string_view shown, unsigned n) {
  w.markup("<li id=\"");
  w.markup(id);
  w.number(n);
  w.markup("\">");
  w.markup(shown);
  w.number(n);
  w.markup("</li>");
}

void cut_conditions(page_writer &w, std::string_view id, std::string_view shown, uint32_t from,
                    uint32_t to) {
  for (uint32_t n = from + 1; n <= to; n++) cut_entry(w, id, shown, n);
}

}  // namespace

void entries_cut(page_writer &w) {
  const game_index &x = w.index;
  const written_entries &done = x.written;
  if (!done.any_cut) return;
  w.markup("<section id=\"section-cut\">\n<h2><a href=\"#section-cut\">Entries cut short</a></h2>\n"
           "<p class=\"cut\">These entries were left out where their sections were cut short."
           "</p>\n<ul class=\"ways\">");
  for (const room_record &r : x.rooms)
    if (!done.has(names::room, r.number)) cut_entry(w, "room-", "room ", r.number);
  for (names kind : {names::object, names::message, names::verb, names::noun, names::adverb,
                     names::marker, names::counter}) {
    std::string id = std::string(kind_name(kind)) + "-", shown = std::string(kind_name(kind)) + " ";
    for (unsigned n = 0; n < 256; n++)
      if (x.has_entry(kind, static_cast<uint16_t>(n)) && !done.has(kind, static_cast<uint16_t>(n)))
        cut_entry(w, id, shown, n);
  }
  cut_conditions(w, "high-", "high priority ", done.high, x.high_count);
  for (const local_entry &e : x.locals) {
    auto written = done.local.find(e.room);
    std::string id = "local-" + std::to_string(e.room) + "-";
    std::string shown = "local " + std::to_string(e.room) + ", condition ";
    cut_conditions(w, id, shown, written == done.local.end() ? 0 : written->second,
                   x.local_count.at(e.room));
  }
  cut_conditions(w, "low-", "low priority ", done.low, x.low_count);
  w.markup("</ul>\n</section>\n");
}
