// The cross-reference's uses in the entries: each place that tests,
// changes or writes a number, a link to its condition.
#include "varnox-explore/game_index.h"
#include "varnox-explore/sections.h"

namespace {

// Turns cross-reference entries into list items, each naming the operation and linking to its
// condition. uses_of lists a number's entries that pass this test, while computed_uses takes
// entries of any sort; both write through use_item and stop adding items once the page is full.
bool is_use(const xref_entry &e) {
  return e.how == xref_how::tested || e.how == xref_how::changed || e.how == xref_how::written;
}

}  // namespace

// Also builds the href in place_link, so an entry's id and the links to it must both come from
// here: condition 3 of room 12 gives local-12-3.
void place_id(page_writer &w, const condition_place &at) {
  switch (at.table) {
    case condition_table::high: w.markup("high-"); break;
    case condition_table::low: w.markup("low-"); break;
    case condition_table::local:
      w.markup("local-");
      w.number(at.room);
      w.markup("-");
      break;
  }
  w.number(at.number);
}

namespace {

void use_item(page_writer &w, const xref_entry &e) {
  w.markup("<li>");
  w.markup(use_name(e.how));
  w.markup(" by <code>");
  w.markup(operations[e.op].gac_name);
  w.markup("</code> in ");
  place_link(w, e.at);
  w.markup("</li>");
}

}  // namespace

void place_link(page_writer &w, const condition_place &at) {
  if (!w.index.has_condition(at)) {
    w.markup(place_name(at));
    return;
  }
  w.markup("<a href=\"#");
  place_id(w, at);
  w.markup("\">");
  w.markup(place_name(at));
  w.markup("</a>");
}

void uses_of(page_writer &w, names kind, uint16_t n) {
  bool any = false;
  for (const xref_entry &e : entries_of(w.index.xref, kind, n)) {
    if (!is_use(e)) continue;
    if (w.full()) break;
    // Opened only at the first use, after the full check, so no empty list is written; a list cut
    // short still gets its closing tags below.
    if (!any) w.markup("<dt>Used</dt><dd><ul class=\"ways\">");
    any = true;
    use_item(w, e);
  }
  if (any) w.markup("</ul></dd>\n");
}

void computed_uses(page_writer &w, names kind) {
  bool any = false;
  for (const xref_entry &e : entries_of(w.index.xref, kind, 0, true)) {
    if (w.full()) break;
    if (!any) {
      w.markup("<div class=\"entry computed\"><p>A ");
      w.markup(kind_name(kind));
      w.markup(" worked out in play, which the code does not name:</p><ul class=\"ways\">");
    }
    any = true;
    use_item(w, e);
  }
  if (any) w.markup("</ul></div>\n");
}
