// The overview: the machine, the counts and the starting room.
#include "image/image.h"
#include "varnox-explore/game_index.h"
#include "varnox-explore/page.h"

namespace {

// Type 0 is the Spectrum and type 1 the Commodore 64; any other value is named as the Amstrad CPC,
// so a further machine needs a case of its own here.
const char *machine_name() {
  switch (pfa->type) {
    case 0: return "ZX Spectrum";
    case 1: return "Commodore 64";
    default: return "Amstrad CPC";
  }
}

// The section must be a name from page_sections, since the link is built as "#section-" and that
// name. Both strings go out unescaped, so they have to be the program's own.
void count(page_writer &w, const char *section, size_t n, const char *what) {
  w.markup("<li><a href=\"#section-");
  w.markup(section);
  w.markup("\">");
  w.number(static_cast<unsigned>(n));
  w.put(' ');
  w.markup(what);
  w.markup("</a></li>\n");
}

// Synonyms count one by one: two groups of three words and one word give 4, not 2.
size_t words(const word_index &x) {
  size_t n = 0;
  for (const word_group &g : x.groups) n += g.words.size();
  return n;
}

}  // namespace

void overview(page_writer &w) {
  const game_index &x = w.index;
  w.markup("<dl class=\"facts\">\n<dt>Snapshot</dt><dd>");
  w.escaped(x.snapshot);
  w.markup("</dd>\n<dt>Machine</dt><dd>");
  w.markup(machine_name());
  w.markup("</dd>\n<dt>Starting room</dt><dd>");
  w.room_link(x.start);
  w.markup("</dd>\n</dl>\n<ul class=\"counts\">\n");
  count(w, "rooms", x.rooms.size(), "rooms");
  count(w, "objects", x.objects.size(), "objects");
  count(w, "messages", x.messages.size(), "messages");
  // The three word counts share one target, as verbs, nouns and adverbs have a single section
  // between them.
  count(w, "vocabulary", words(x.verbs), "verbs");
  count(w, "vocabulary", words(x.nouns), "nouns");
  count(w, "vocabulary", words(x.adverbs), "adverbs");
  count(w, "conditions", x.locals.size(), "rooms with local conditions");
  w.markup(
      "</ul>\n<p class=\"help\">Every number that names a room, an object, a message or a "
      "word is a link to it. Type in the search box at the top to keep only the entries that "
      "hold what you type; Escape clears it.</p>\n");
}
