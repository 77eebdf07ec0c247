// The printout: the whole game as GAC's own editor printed it, section by
// section, with the conditions in GAC's source form and the texts in GAC's
// own letter case.
#pragma once

#include <cstdio>

struct printout_options {
  FILE *out;
  bool flat;  // conditions without the brackets the byte code's grouping needs
  // The output is a terminal: the game's control characters are written in
  // caret notation, so that no snapshot can drive the terminal.
  bool terminal = false;
};

// The sections, each written from the loaded image.
void starting_room(const printout_options &o);
void local_conditions(const printout_options &o);
void high_priority(const printout_options &o);
void low_priority(const printout_options &o);
void messages(const printout_options &o);
void nouns(const printout_options &o);
void adverbs(const printout_options &o);  // only when the game has adverbs
void objects(const printout_options &o);
void rooms(const printout_options &o);
void verbs(const printout_options &o);

using printout_section = void (*)(const printout_options &);

// The sections in the order they are written.
extern const printout_section printout_sections[];
extern const int printout_section_count;

// Writes every section.
void write_printout(const printout_options &o);
