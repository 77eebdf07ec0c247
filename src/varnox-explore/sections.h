// What the sections share: an entry's frame, and a room or a word named
// with its text beside its link.
#pragma once

#include <cstdint>

#include "varnox-explore/page.h"
#include "xref/xref.h"

// The starting room that stands for "carried by the player".
constexpr uint16_t carried_by_player = 32767;

// <article class="entry" id="KIND-N"><h3><a href="#KIND-N">TITLE N</a></h3>,
// noted as written (game_index::written).
void open_entry(page_writer &w, names kind, uint16_t n, const char *title);
// The same for picture n ("picture-N").
void open_picture_entry(page_writer &w, uint16_t n);

// After the sections: an entry for each id that a link of the page may name
// and that a section cut short never wrote, so that every link has its
// target, which says the entry was cut.
void entries_cut(page_writer &w);
void close_entry(page_writer &w);
// An entry's list ended with the number's uses (uses_of), and the entry closed.
void close_entry_with_uses(page_writer &w, names kind, uint16_t n);

// A room's link and, beside it, the start of its description.
void room_named(page_writer &w, uint16_t room);
// A verb's first word as a link to its entry, or its number when the verb
// table has no such verb.
void direction_word(page_writer &w, uint8_t verb);

// A code block's conditions, each an item of an ordered list in source form,
// numbered from 1 as the printout and the trace number them, at the table
// (and a local block's room) that `at` names:
enum class list_form : uint8_t {
  entries,         // each the entry high-N, local-R-N or low-N, its operands links
  numbers_linked,  // each number a link to that entry
  plain,           // a block the page gives no entries (a room's later block)
};
void condition_list(page_writer &w, uint16_t code, condition_place at, list_form form);

// A condition's id: high-N, local-R-N or low-N.
void place_id(page_writer &w, const condition_place &at);

// A condition's place as a link to its entry ("local 3, condition 1"), or
// as text when the page has no such entry.
void place_link(page_writer &w, const condition_place &at);
// The places that test, change or write the number, as <dt>/<dd> of an
// entry's list; nothing when none does.
void uses_of(page_writer &w, names kind, uint16_t n);
// The places that name a number of the kind worked out in play, as a
// paragraph after the kind's entries; nothing when none does.
void computed_uses(page_writer &w, names kind);

// A room's picture: its number as a link to its entry and, drawn, the
// picture itself; the number alone when the picture table lacks it.
void room_picture_shown(page_writer &w, uint16_t picture);
