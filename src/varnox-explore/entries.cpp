// The objects, the messages and the vocabulary: one entry for each number,
// as the game's finders take it (a number's first record, a word number's
// words together), with the places that use it.
#include "varnox-explore/game_index.h"
#include "varnox-explore/page.h"
#include "varnox-explore/sections.h"

// Writes the page's entries for objects, messages and words in the order the index holds them.
// Each entry is opened, given its text and an open definition list, and then handed to
// close_entry_with_uses. The section's limit is tested before each entry, so output stops between
// entries; stopping there also skips the computed uses that otherwise follow the last one.
void objects(page_writer &w) {
  for (const record &r : w.index.objects) {
    if (w.full()) return;
    open_entry(w, names::object, r.number, "Object ");
    w.markup("<p class=\"text\">");
    w.text(object_text(r));
    w.markup("</p>\n<dl>\n<dt>Weight</dt><dd>");
    w.number(object_weight(r));
    w.markup("</dd>\n<dt>Starts</dt><dd>");
    uint16_t start = object_start(r);
    // 0 and carried_by_player are not rooms, so both are dealt with before room_named is called. A
    // start of 5 goes to room_named, while 32767 prints as carried.
    if (start == 0)
      w.markup("nowhere (0)");
    else if (start == carried_by_player)
      w.markup("carried (32767)");
    else
      room_named(w, start);
    w.markup("</dd>\n");
    close_entry_with_uses(w, names::object, r.number);
  }
  computed_uses(w, names::object);
}

void messages(page_writer &w) {
  for (const record &r : w.index.messages) {
    if (w.full()) return;
    open_entry(w, names::message, r.number, "Message ");
    w.markup("<p class=\"text\">");
    w.text(message_text(r));
    w.markup("</p>\n<dl>\n");
    close_entry_with_uses(w, names::message, r.number);
  }
  computed_uses(w, names::message);
}

namespace {

// The exits that go by a verb.
void exits_by(page_writer &w, uint8_t verb) {
  // Holds back the opening tags until an exit is found, so a verb without exits gets no empty
  // heading.
  bool any = false;
  for (const xref_entry &e : entries_of(w.index.xref, names::verb, verb)) {
    if (e.how != xref_how::exit_word) continue;
    // Leaves the loop rather than the function, so a list already opened is still closed below.
    if (w.full()) break;
    if (!any) w.markup("<dt>Exits</dt><dd><ul class=\"ways\">");
    any = true;
    w.markup("<li>from room ");
    w.room_link(static_cast<uint16_t>(e.other));
    w.markup(" to room ");
    w.room_link(e.to);
    w.markup("</li>");
  }
  if (any) w.markup("</ul></dd>\n");
}

void word_table(page_writer &w, const char *heading, names kind, const word_index &x) {
  w.markup("<h3>");
  w.markup(heading);
  w.markup("</h3>\n");
  for (const word_group &g : x.groups) {
    if (w.full()) return;
    open_entry(w, kind, g.number, "");
    w.markup("<p class=\"words\">");
    // A full section ends the words early, but the closing steps below still run for this entry.
    for (size_t i = 0; i < g.words.size() && !w.full(); i++) {
      if (i != 0) w.put(' ');
      w.markup("<span class=\"word\">");
      w.word(g.words[i]);
      w.markup("</span>");
    }
    w.markup("</p>\n<dl>\n");
    if (kind == names::verb) exits_by(w, g.number);
    close_entry_with_uses(w, kind, g.number);
  }
  computed_uses(w, kind);
}

}  // namespace

void vocabulary(page_writer &w) {
  word_table(w, "Verbs", names::verb, w.index.verbs);
  word_table(w, "Nouns", names::noun, w.index.nouns);
  word_table(w, "Adverbs", names::adverb, w.index.adverbs);
}
