// The entries' common parts.
#include "varnox-explore/sections.h"

#include <string>

#include "varnox-explore/game_index.h"

namespace {

// The id has to match what the links point to: kind "room" and number 12 give "room-12", the
// target that named_link() writes. The heading links to the same id, so a reader can copy the
// address of an entry.
void open_entry_as(page_writer &w, const char *kind, uint16_t n, const char *title) {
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

}  // namespace

void open_entry(page_writer &w, names kind, uint16_t n, const char *title) {
  // The entry is noted as it opens, so one that passes the bound halfway still counts as written,
  // and entries_cut() does not repeat its id.
  w.index.written.note(kind, n);
  open_entry_as(w, kind_name(kind), n, title);
}

void open_picture_entry(page_writer &w, uint16_t n) {
  w.index.written.pictures[n] = true;
  open_entry_as(w, "picture", n, "Picture ");
}

void close_entry(page_writer &w) { w.markup("</article>\n"); }

// The caller must have a <dl> open: the uses are added to it before it is closed.
void close_entry_with_uses(page_writer &w, names kind, uint16_t n) {
  uses_of(w, kind, n);
  w.markup("</dl>\n");
  close_entry(w);
}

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
  // A negative place means that no word has this number, so the number is shown without a link.
  // Otherwise the first word of its group stands for all its synonyms.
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

// The id comes with its dash and the shown name with its space: "room-", "room " and 7 give the id
// "room-7" and the text "room 7".
void cut_entry(page_writer &w, std::string_view id, std::string_view shown, unsigned n) {
  w.markup("<li id=\"");
  w.markup(id);
  w.number(n);
  w.markup("\">");
  w.markup(shown);
  w.number(n);
  w.markup("</li>");
}

void cut_conditions(page_writer &w, condition_place at, uint32_t from, uint32_t to) {
  // Conditions are numbered from 1, and from is the last one written: from 3 to 5 lists 4 and 5,
  // and equal values list nothing. The place is a copy, so its number can serve as the counter.
  for (at.number = from + 1; at.number <= to; at.number++) {
    w.markup("<li id=\"");
    place_id(w, at);
    w.markup("\">");
    w.markup(place_name(at));
    w.markup("</li>");
  }
}

}  // namespace

void entries_cut(page_writer &w) {
  const game_index &x = w.index;
  const written_entries &done = x.written;
  // The list gives each entry left out an element with the id its links use, so those links still
  // lead somewhere. With nothing cut, the ids are all in their sections.
  if (!done.any_cut) return;
  w.markup("<section id=\"section-cut\">\n<h2><a href=\"#section-cut\">Entries cut short</a></h2>\n"
           "<p class=\"cut\">These entries were left out where their sections were cut short."
           "</p>\n<ul class=\"ways\">");
  for (const room_record &r : x.rooms)
    if (!done.has(names::room, r.number)) cut_entry(w, "room-", "room ", r.number);
  for (names kind : {names::object, names::message, names::verb, names::noun, names::adverb,
                     names::marker, names::counter}) {
    std::string id = std::string(kind_name(kind)) + "-", shown = std::string(kind_name(kind)) + " ";
    // These kinds are tried by number from 0 to 255, while the rooms above are taken from their
    // own records.
    for (unsigned n = 0; n < 256; n++)
      if (x.has_entry(kind, static_cast<uint16_t>(n)) && !done.has(kind, static_cast<uint16_t>(n)))
        cut_entry(w, id, shown, n);
  }
  for (uint16_t n : x.pictures.numbers())
    if (!done.pictures[n]) cut_entry(w, "picture-", "picture ", n);
  cut_conditions(w, {condition_table::high, 0, 0}, done.high, x.high_count);
  for (const local_entry &e : x.locals) {
    auto written = done.local.find(e.room);
    // A room with no note had none of its conditions written, so its list starts at 1.
    cut_conditions(w, {condition_table::local, e.room, 0},
                   written == done.local.end() ? 0 : written->second, x.local_count.at(e.room));
  }
  cut_conditions(w, {condition_table::low, 0, 0}, done.low, x.low_count);
  w.markup("</ul>\n</section>\n");
}
