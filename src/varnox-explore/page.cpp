// The page's frame: the head with the embedded style sheets, the bar with
// the sections' links and the search box, each section in the table's
// order, and the embedded scripts.
#include <cstring>

#include "image/image.h"
#include "varnox-explore/game_index.h"
#include "varnox-explore/page.h"
#include "varnox-explore/sections.h"

const page_section page_sections[] = {
    {"overview", "Overview", overview},
    {"map", "Map", map},
    {"rooms", "Rooms", rooms},
    {"objects", "Objects", objects},
    {"messages", "Messages", messages},
    {"vocabulary", "Vocabulary", vocabulary},
    {"flags", "Markers and counters", flags},
    {"conditions", "Conditions", conditions},
    {"pictures", "Pictures", pictures},
    {"play", "Play", play_in_page},
};
const size_t page_section_count = sizeof page_sections / sizeof page_sections[0];

namespace {

// The snapshot's file name without its directories: the page of a game is
// the same wherever its snapshot lies.
const char *file_name(const char *path) {
  const char *slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

void pieces(page_writer &w, const char *tag, const embedded_piece *p, size_t count) {
  for (size_t i = 0; i < count; i++) {
    w.markup("<");
    w.markup(tag);
    w.markup(">/* ");
    w.markup(p[i].name);
    w.markup(" */\n");
    w.markup({p[i].data, p[i].size});
    w.markup("</");
    w.markup(tag);
    w.markup(">\n");
  }
}

// A section's heading as a link to it, in the bar and over the section.
void section_link(page_writer &w, const page_section &s) {
  w.markup("<a href=\"#section-");
  w.markup(s.name);
  w.markup("\">");
  w.markup(s.heading);
  w.markup("</a>");
}

void head(page_writer &w, const char *name) {
  w.markup(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      // The page fetches nothing: no text of the game can make it load or
      // send anything, whatever got past the escaping.
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; "
      "img-src data:\">\n<meta name=\"generator\" content=\"varnox-explore " VARNOX_VERSION
      "\">\n<title>");
  w.escaped(name);
  w.markup(" - Varnox</title>\n");
  pieces(w, "style", page_styles, page_style_count);
  w.markup("</head>\n<body>\n<header class=\"bar\">\n<a class=\"title\" href=\"#section-overview\">");
  w.escaped(name);
  w.markup("</a>\n<nav aria-label=\"Sections\">");
  for (const page_section &s : page_sections) {
    if (!s.write) continue;
    section_link(w, s);
    w.put(' ');
  }
  w.markup(
      "</nav>\n<input id=\"search\" type=\"search\" placeholder=\"Search (Escape clears)\" "
      "aria-label=\"Search every section\" autocomplete=\"off\" spellcheck=\"false\">\n"
      "</header>\n<main>\n");
}

}  // namespace

void write_page(const page_options &o) {
  game_index index = read_index();
  const char *name = index.snapshot = file_name(o.snapshot);
  page_output out(o.out);
  page_writer frame(out, index, 0);
  head(frame, name);
  long total = 0;
  for (const page_section &s : page_sections) {
    if (!s.write) continue;
    frame.markup("<section id=\"section-");
    frame.markup(s.name);
    frame.markup("\">\n<h2>");
    section_link(frame, s);
    frame.markup("</h2>\n");
    page_writer w(out, index);
    if (total > page_bound) {
      frame.markup("<p class=\"cut\" role=\"note\">This section is left out: the sections "
                   "before it fill the page.</p>\n</section>\n");
      warn("%s: %s left out: the sections before it fill the page.\n", o.snapshot, s.heading);
      index.written.any_cut = true;
      continue;
    }
    s.write(w);
    total += w.written();
    if (w.full()) {
      index.written.any_cut = true;
      frame.markup(
          "<p class=\"cut\" role=\"note\">This section is cut short here: the game's tables "
          "run on past 4 MiB of page, far beyond what a game's memory can hold.</p>\n");
      warn_cut_short(o.snapshot, s.heading);
    }
    frame.markup("</section>\n");
  }
  entries_cut(frame);
  frame.markup("</main>\n");
  pieces(frame, "script", page_scripts, page_script_count);
  frame.markup("</body>\n</html>\n");
}
