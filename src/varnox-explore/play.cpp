// The Play section: the game played in the page by the engine for the
// browser, beside its last turn's trace and its state (web-play/play_section.h).
#include "varnox-explore/page.h"
#include "web-play/play_section.h"

unsigned play_width = 40;

void play_in_page(page_writer &w) { w.markup(play_section(play_width)); }
