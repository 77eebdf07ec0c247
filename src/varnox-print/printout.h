// The printout: the whole game as GAC's own editor printed it, section by
// section, with the conditions in GAC's source form and the texts in GAC's
// own letter case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

struct printout_options {
  FILE *out;
  bool flat;  // conditions without the brackets the byte code's grouping needs
  // The output is a terminal: the game's control characters are written in
  // caret notation, so that no snapshot can drive the terminal.
  bool terminal = false;
  const char *snapshot = nullptr;  // the snapshot's path, which a cut section's warning names
  bool xref = false;  // the cross-reference as a last section
};

// A word of a game is one the player types: a handful of letters, seldom a
// dozen, and 40 is past any word a player would type (the map cuts its
// words there too). A damaged dictionary can hold a token that no
// last-character bit ends, which runs on through the image for thousands
// of characters, for every entry and every exit that names it. A word is
// cut after this many characters, with "...".
constexpr unsigned word_limit = 40;

// A 48 KB machine's tables make a printout of a few tens of KB (a Spectrum
// game that fills its memory prints 87 KB, 23 KB in its largest section).
// A damaged game's can run to gigabytes and more: records 3 bytes apart,
// each with an exit list that runs on through the whole image, each exit
// naming a word of thousands of characters. A section is cut once it would
// write more than this, far above any real game's: the ten sections then
// write at most 40 MiB and their cut marks, whatever the image.
constexpr long section_bound = 4L << 20;

// What one section writes to: the options, and the bytes the section may
// still write. A write that does not fit writes what does, then "..." and
// an empty line, and cuts the section: from then on every write is dropped,
// and the section's walks end at their next step (each loop asks cut()).
class section_writer {
 public:
  explicit section_writer(const printout_options &o, long bound = section_bound)
      : options(o), out_(o.out), left_(bound) {}
  const printout_options options;

  bool cut() const { return left_ < 0; }

  void put(char c) {
    if (left_ > 0) {
      putc(c, out_);
      --left_;
    } else {
      spill(&c, 1);
    }
  }
  void write(const char *s, size_t n) {
    if (left_ >= 0 && n <= static_cast<size_t>(left_)) {
      fwrite(s, 1, n, out_);
      left_ -= static_cast<long>(n);
    } else {
      spill(s, n);
    }
  }
  void write(const char *s) { write(s, strlen(s)); }
  // A character of the game's own: in caret notation when it is a control
  // character and the output is a terminal.
  void game_char(uint8_t c);

 private:
  void spill(const char *s, size_t n);
  FILE *out_;
  long left_;
};

// The sections, each written from the loaded image.
void starting_room(section_writer &w);
void local_conditions(section_writer &w);
void high_priority(section_writer &w);
void low_priority(section_writer &w);
void messages(section_writer &w);
void nouns(section_writer &w);
void adverbs(section_writer &w);  // only when the game has adverbs
void objects(section_writer &w);
void rooms(section_writer &w);
void verbs(section_writer &w);
// The cross-reference, one line an item: "marker 6: tested by SET? in local
// 3, condition 1", "room 2: way in from room 1, exit NORTH".
void cross_references(section_writer &w);

struct printout_section {
  const char *name;  // as the warning of a cut section names it
  void (*write)(section_writer &w);
};

// The sections in the order they are written, and the cross-reference,
// written after them when asked for.
extern const printout_section printout_sections[];
extern const int printout_section_count;
extern const printout_section xref_section;

// Writes every section (and the cross-reference when o.xref), each bounded
// by section_bound; a section cut there is reported on standard error
// ("SNAPSHOT: Room descriptions cut short: ...") and the printout goes on
// with the next.
void write_printout(const printout_options &o);
