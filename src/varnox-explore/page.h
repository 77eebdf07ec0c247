// The explorer's page: one HTML5 file that holds the whole game, every
// number that names a room, object, message or word a link to its entry.
// The page is written section by section through one writer, each section
// found by its name in a table; the style sheet and the scripts are pieces
// of the build, embedded as they stand in the source tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "conditions/conditions.h"
#include "text/text.h"
#include "world/world.h"

struct game_index;

// A real game's page is a few hundred KB; a damaged game's tables can run
// on through the whole image again and again. A section stops once it has
// written section_bound bytes (image.h, the bound of every program's
// sections), far above any real game's, and says so in the page. Every
// piece of markup is written whole, so a section passes the bound by at most
// one piece (a text of 65,535 characters, each escaped): the ten sections,
// the frame and the embedded pieces stay under 64 MB whatever the image.

// Past this much page, the sections still to come say only that they are
// left out: with the bound on each section, the page stays under 64 MB
// however far any section runs past its own.
constexpr long page_bound = 48L << 20;

// The most characters of a text a link's tooltip shows.
constexpr unsigned tooltip_limit = 60;
// A word is cut after this many characters with "...", as in the printout.
constexpr unsigned word_limit = 40;

// The page's bytes on their way to its stream, gathered so that a piece of
// markup costs a copy rather than a call into the C library; or, made
// without a stream, kept as a text (a tooltip, made once and copied into
// every link to what it names).
class page_output {
 public:
  explicit page_output(FILE *f) : file_(f) {}
  page_output() = default;
  page_output(const page_output &) = delete;
  ~page_output() { flush(); }

  void write(const char *s, size_t n) {
    if (!file_) {
      text_.append(s, n);
    } else if (n <= sizeof buffer_ - used_) {
      memcpy(buffer_ + used_, s, n);
      used_ += n;
    } else {
      flush();
      fwrite(s, 1, n, file_);
    }
  }
  void put(char c) {
    if (!file_) {
      text_ += c;
      return;
    }
    if (used_ == sizeof buffer_) flush();
    buffer_[used_++] = c;
  }
  // Hands what is gathered to the stream.
  void flush();
  const std::string &text() const { return text_; }

 private:
  FILE *file_ = nullptr;
  std::string text_;
  char buffer_[16384];
  size_t used_ = 0;
};

// What a section writes to: the page's stream, the bytes the section may
// still write, and the game's index. Markup is the program's own and is
// written as it is; every byte of the game goes through game_char, which
// escapes it for HTML (text and attribute values alike) and shows a control
// character in caret notation, as the printout shows it on a terminal.
class page_writer {
 public:
  page_writer(page_output &out, const game_index &index, long bound = section_bound)
      : index(index), out_(out), bound_(bound), left_(bound) {}
  const game_index &index;

  // The section has written past its bound: its walks stop at their next
  // step, each closing what it opened.
  bool full() const { return left_ < 0; }
  // The bytes written through this writer.
  long written() const { return bound_ - left_; }

  void markup(std::string_view s) {
    out_.write(s.data(), s.size());
    left_ -= static_cast<long>(s.size());
  }
  void put(char c) {
    out_.put(c);
    --left_;
  }
  void number(unsigned n);
  // A coordinate of the map, to a tenth.
  void tenths(double v);
  void game_char(uint8_t c) {
    if (plain(c))
      put(static_cast<char>(c));
    else
      special_char(c);
  }
  // A string of the program's own that may hold any character (a condition
  // in source form): escaped.
  void escaped(std::string_view s);

  // A game text, escaped: the whole text up to 65,535 characters, or its
  // first `limit` characters and "..." when it runs on past them.
  void text(text_at t, unsigned limit = 65535);
  // A word of a table as stored, cut after word_limit characters.
  void word(const word_entry &e);

  // Links. Each writes <a href="#KIND-N" title="what it names">N</a> when
  // the page has that entry, and the number alone when it has not.
  void room_link(uint16_t n);
  void object_link(uint16_t n);
  void named_link(names kind, uint16_t n);
  // What a link's tooltip shows of what it names, escaped (the start of a
  // room's, object's or message's text): written once for each, and copied
  // after that.
  void gist(names kind, uint16_t n);

 private:
  static bool plain(uint8_t c) {
    return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
  }
  void special_char(uint8_t c);
  page_output &out_;
  long bound_, left_;
};

// One section of the page: its name (its ids are section-NAME, its entries
// NAME-N), its heading, and its writer; a section whose writer is null has
// its place in the order kept for a later piece of the program and is not
// written.
struct page_section {
  const char *name;
  const char *heading;
  void (*write)(page_writer &w);
};

void overview(page_writer &w);
void map(page_writer &w);
void rooms(page_writer &w);
void objects(page_writer &w);
void messages(page_writer &w);
void vocabulary(page_writer &w);
void flags(page_writer &w);
void conditions(page_writer &w);
void pictures(page_writer &w);
void play_in_page(page_writer &w);
// The Play section's screen: its columns, as varnox-play's --width.
extern unsigned play_width;

extern const page_section page_sections[];
extern const size_t page_section_count;

// A piece of the page that the build embeds from a file of the source tree:
// a style sheet or a script.
struct embedded_piece {
  const char *name;  // its file's name, for the comment before it
  const char *data;
  size_t size;
};
extern const embedded_piece page_styles[];
extern const size_t page_style_count;
extern const embedded_piece page_scripts[];
extern const size_t page_script_count;

struct page_options {
  FILE *out;
  const char *snapshot;  // its path: the page names the file, and a cut section's warning
};

// Writes the whole page of the loaded game.
void write_page(const page_options &o);
