// The cross-reference's uses in the entries: each place that tests,
// changes or writes a number, a link to its condition.
#include "varnox-explore/game_index.h"
#include "varnox-explore/sections.h"

namespace {

bool is_use(const xref_entry &e) {
  return e.how == xref_how::tested || e.how == xref_how::changed || e.how == xref_how::written;
}

// A condition's place in the words of the trace and the printout ("local 3,
// condition 1"), or as its id ("local-3-1").
void place_named(page_writer &w, const condition_place &at, bool as_id) {
  switch (at.table) {
    case condition_table::high: w.markup(as_id ? "high-" : "high priority "); break;
    case condition_table::low: w.markup(as_id ? "low-" : "low priority "); break;
    case condition_table::local:
      w.markup(as_id ? "local-" : "local ");
      w.number(at.room);
      w.markup(as_id ? "-" : ", condition ");
      break;
  }
  w.number(at.number);
}

}  // namespace

void place_id(page_writer &w, const condition_place &at) { place_named(w, at, true); }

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
    place_named(w, at, false);
    return;
  }
  w.markup("<a href=\"#");
  place_id(w, at);
  w.markup("\">");
  place_named(w, at, false);
  w.markup("</a>");
}

void uses_of(page_writer &w, names kind, uint16_t n) {
  bool any = false;
  for (const xref_entry &e : entries_of(w.index.xref, kind, n)) {
    if (!is_use(e)) continue;
    if (w.full()) break;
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
