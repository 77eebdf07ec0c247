// The condition tables in source form, each condition with its place and
// every operand that names a room, object, message or word a link, its
// tooltip the text it names.
#include <string>

#include "conditions/source.h"
#include "varnox-explore/game_index.h"
#include "varnox-explore/sections.h"

namespace {

// The text of a condition, its named numbers as links. A condition can be
// as long as its block; once the section is full, the rest of it is "...".
void linked_source(page_writer &w, const std::string &text,
                   const std::vector<source_writer::named_number> &named) {
  size_t at = 0;
  for (const source_writer::named_number &n : named) {
    if (w.full()) {
      w.markup("...");
      return;
    }
    w.escaped(std::string_view(text).substr(at, n.begin - at));
    w.named_link(n.kind, n.value);
    at = n.end;
  }
  std::string_view rest = std::string_view(text).substr(at);
  if (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  w.escaped(rest);
}

}  // namespace

void condition_list(page_writer &w, uint16_t code, condition_place at, list_form form) {
  static condition_reader reader;
  static condition c{};
  static source_writer source;
  instruction_walk walk(code);
  w.markup("<ol class=\"conditions\">\n");
  for (at.number = 1; !w.full() && reader.next(walk, c); at.number++) {
    const std::string &text = source.text(c, false);
    if (form == list_form::entries) {
      w.index.written.note(at);
      w.markup("<li class=\"entry\" id=\"");
      place_id(w, at);
      w.markup("\"><a class=\"place\" href=\"#");
      place_id(w, at);
      w.markup("\">");
      w.number(at.number);
      w.markup("</a> <code>");
      linked_source(w, text, source.named());
    } else {
      if (form == list_form::numbers_linked) {
        w.markup("<li><a class=\"place\" href=\"#");
        place_id(w, at);
        w.markup("\">");
        w.number(at.number);
        w.markup("</a> <code>");
      } else {
        w.markup("<li>");
        w.number(at.number);
        w.markup(" <code>");
      }
      std::string_view shown(text);
      if (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
      w.escaped(shown);
    }
    w.markup("</code></li>\n");
  }
  w.markup("</ol>\n");
}

void conditions(page_writer &w) {
  w.markup("<h3 id=\"conditions-high\">High priority conditions</h3>\n");
  condition_list(w, hpcs_table(), {condition_table::high, 0, 0}, list_form::entries);
  w.markup("<h3 id=\"conditions-local\">Local conditions</h3>\n");
  local_walk entries;
  for (local_entry e; !w.full() && entries.next(e);) {
    bool first = w.index.local_code.at(e.room) == e.code();
    w.markup("<h4>");
    room_named(w, e.room);
    if (!first) w.markup(" (a later block for the same room: the game runs the first)");
    w.markup("</h4>\n");
    condition_list(w, e.code(), {condition_table::local, e.room, 0},
                   first ? list_form::entries : list_form::plain);
  }
  w.markup("<h3 id=\"conditions-low\">Low priority conditions</h3>\n");
  condition_list(w, lpcs_table(), {condition_table::low, 0, 0}, list_form::entries);
}
