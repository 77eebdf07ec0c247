// The printout's sections. Every number is decimal, in a field of four
// columns and a space ("N-field"); every item is its line and an empty line,
// while headings stand alone; no line is wrapped. Tables are walked as the
// listing walks them, the revisit rule included.
#include "varnox-print/printout.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "conditions/source.h"
#include "image/image.h"
#include "text/text.h"
#include "world/world.h"
#include "xref/xref.h"

namespace {

// A whole text goes out as it is decoded, but like the listing's it ends
// after 65,535 characters with "...", however the data runs on.
struct text_writer final : char_sink {
  section_writer &w;
  uint16_t remaining = 65535;
  explicit text_writer(section_writer &to) : w(to) {}
  bool put(uint8_t c) override {
    w.game_char(c);
    if (w.cut()) return false;
    if (--remaining != 0) return true;
    w.write("...");
    return false;
  }
};

// A word goes out as stored, up to word_limit characters; a longer one ends
// there with "...".
struct word_writer final : char_sink {
  section_writer &w;
  unsigned remaining = word_limit;
  explicit word_writer(section_writer &to) : w(to) {}
  bool put(uint8_t c) override {
    if (remaining-- == 0) {
      w.write("...");
      return false;
    }
    w.game_char(c);
    return !w.cut();
  }
};

void number(section_writer &w, unsigned n) {
  char digits[12];
  w.write(digits, static_cast<size_t>(snprintf(digits, sizeof digits, "%u", n)));
}

void field(section_writer &w, unsigned n) {
  char digits[12];
  w.write(digits, static_cast<size_t>(snprintf(digits, sizeof digits, "%-4u ", n)));
}

void section_heading(section_writer &w, const char *text) {
  w.put('\n');
  w.write(text);
  w.put('\n');
}

void end_item(section_writer &w) { w.write("\n\n", 2); }

void text(section_writer &w, text_at t) {
  text_writer out(w);
  decode_text(t.addr, t.length, letter_case::gac, out);
}

void word(section_writer &w, const word_entry &e) {
  word_writer out(w);
  put_token_chars(find_token(e.token), out);
}

// A block's conditions, numbered from 1, each written as soon as it is read,
// so that a printout cut short has read no further than it wrote. The
// reader, the condition and the text are kept from one block to the next.
void conditions(section_writer &w, instruction_walk &code) {
  static condition_reader reader;
  static condition c{};
  static source_writer source;
  for (unsigned number = 1; !w.cut() && reader.next(code, c); number++) {
    field(w, number);
    const std::string &items = source.text(c, w.options.flat);
    w.write(items.data(), items.size());
    end_item(w);
  }
}

// An exit's direction as GAC's editor shows it: the first word of that verb
// (GAC keeps its tables sorted), or the number when no verb has it.
void direction(section_writer &w, uint8_t verb) {
  word_entry e;
  if (word_numbered(verb_table(), verb, e))
    word(w, e);
  else
    number(w, verb);
}

void words(section_writer &w, uint16_t table) {
  word_walk entries(table);
  for (word_entry e; !w.cut() && entries.next(e);) {
    field(w, e.number);
    word(w, e);
    end_item(w);
  }
}

}  // namespace

void section_writer::game_char(uint8_t c) {
  if (options.terminal && is_control(c)) {
    char shown[2];
    write(shown, static_cast<size_t>(caret_notation(c, shown)));
  } else {
    put(static_cast<char>(c));
  }
}

void section_writer::spill(const char *s, size_t n) {
  if (left_ < 0) return;
  fwrite(s, 1, std::min(n, static_cast<size_t>(left_)), out_);
  fputs("...\n\n", out_);
  left_ = -1;
}

void starting_room(section_writer &w) {
  w.write("Starting room: Room ");
  number(w, peek2(pfa->startroom_addr));
  w.put('\n');
}

void local_conditions(section_writer &w) {
  section_heading(w, "Local conditions");  // no colon, as GAC writes it
  local_walk entries;
  for (local_entry e; !w.cut() && entries.next(e);) {
    w.write("Room number ");
    field(w, e.room);
    w.put('\n');
    conditions(w, entries.code());
  }
}

void high_priority(section_writer &w) {
  section_heading(w, "High priority conditions:");
  instruction_walk code(hpcs_table());
  conditions(w, code);
}

void low_priority(section_writer &w) {
  section_heading(w, "Low priority conditions:");
  instruction_walk code(lpcs_table());
  conditions(w, code);
}

void messages(section_writer &w) {
  section_heading(w, "Messages:");
  record_walk records(message_records);
  for (record r; !w.cut() && records.next(r);) {
    field(w, r.number);
    text(w, message_text(r));
    end_item(w);
  }
}

void nouns(section_writer &w) {
  section_heading(w, "Nouns:");
  words(w, noun_table());
}

void adverbs(section_writer &w) {
  word_walk entries(adverb_table());
  word_entry e;
  if (!entries.next(e)) return;
  section_heading(w, "Adverbs:");
  words(w, adverb_table());
}

void objects(section_writer &w) {
  section_heading(w, "Objects:");
  w.write("No.  Wt.  Start Description\n");
  record_walk records(object_records);
  for (record r; !w.cut() && records.next(r);) {
    field(w, r.number);
    field(w, object_weight(r));
    field(w, object_start(r));
    text(w, object_text(r));
    end_item(w);
  }
}

void rooms(section_writer &w) {
  section_heading(w, "Room descriptions:");
  w.write("No.  Description\nPicture,Connections\n");
  room_walk records;
  for (room_record r; !w.cut() && records.next(r);) {
    field(w, r.number);
    text(w, room_description(r.body(), r.length));
    end_item(w);
    field(w, room_picture(r));
    exit_walk exits(r.body(), r.length);
    for (room_exit e; !w.cut() && exits.next(e);) {
      direction(w, e.direction);
      w.put(' ');
      number(w, e.room);
      w.put(' ');
    }
    end_item(w);
  }
}

void verbs(section_writer &w) {
  section_heading(w, "Verbs:");
  words(w, verb_table());
}

namespace {

const char *const move_tables[] = {"", "local conditions", "priority conditions"};

void room_number(section_writer &w, int32_t room) {
  if (room == any_room) {
    w.write("any room");
    return;
  }
  w.write("room ");
  number(w, static_cast<unsigned>(room));
}

void label(section_writer &w, const std::string &text) {
  for (char c : text) w.game_char(static_cast<uint8_t>(c));
}

// Each entry's line after "KIND NUMBER: ", by its xref_how, where %w is an
// exit's word, %r the other room, %t the room an exit leads to, %o the other
// object, %s what an object's starting room is when it is none, %l a move's
// label, %k the conditions it is in, %u the use, and %p the operation and
// the condition's place.
const char *const entry_lines[] = {
    "the starting room",            // start
    "exit %w to %r",                // exit_out
    "way in from %r, exit %w",      // exit_in
    "exit from %r to %t",           // exit_word
    "object %o starts here",        // holds
    "starts in %r%s",               // starts_in
    "move %l to %r, %k",            // move_out
    "way in from %r, move %l, %k",  // move_in
    "%u by %p",                     // tested
    "%u by %p",                     // changed
    "%u by %p",                     // written
};
static_assert(std::size(entry_lines) == static_cast<size_t>(xref_how::written) + 1);

void entry_line(section_writer &w, const cross_reference &x, const xref_entry &e) {
  for (const char *c = entry_lines[static_cast<int>(e.how)]; *c != 0; c++) {
    if (*c != '%') {
      w.put(*c);
      continue;
    }
    switch (*++c) {
      case 'w': direction(w, e.word); break;
      case 'r': room_number(w, e.other); break;
      case 't': room_number(w, e.to); break;
      case 'o': number(w, static_cast<unsigned>(e.other)); break;
      case 's':
        if (e.other == 0) w.write(" (nowhere)");
        if (e.other >= carried_room) w.write(" (carried)");
        break;
      case 'l': label(w, x.texts[e.label]); break;
      case 'k': w.write(move_tables[static_cast<int>(e.move)]); break;
      case 'u': w.write(use_name(e.how)); break;
      case 'p':
        w.write(operations[e.op].gac_name);
        w.write(" in ");
        w.write(place_name(e.at).c_str());
        break;
    }
  }
}

}  // namespace

void cross_references(section_writer &w) {
  section_heading(w, "Cross-reference:");
  static cross_reference x;  // kept, for its storage
  read_cross_reference(x);
  for (const xref_entry &e : x.entries) {
    if (w.cut()) return;
    w.write(kind_name(e.kind));
    if (e.computed) {
      w.write(" (computed)");
    } else {
      w.put(' ');
      number(w, e.number);
    }
    w.write(": ");
    entry_line(w, x, e);
    w.put('\n');
  }
  w.put('\n');
}

const printout_section printout_sections[] = {
    {"Starting room", starting_room},
    {"Local conditions", local_conditions},
    {"High priority conditions", high_priority},
    {"Low priority conditions", low_priority},
    {"Messages", messages},
    {"Nouns", nouns},
    {"Adverbs", adverbs},
    {"Objects", objects},
    {"Room descriptions", rooms},
    {"Verbs", verbs},
};
const int printout_section_count = sizeof printout_sections / sizeof printout_sections[0];

const printout_section xref_section = {"Cross-reference", cross_references};

namespace {

void write_section(const printout_options &o, const printout_section &s) {
  section_writer w(o);
  s.write(w);
  if (w.cut())
    warn_cut_short(o.snapshot, s.name);
}

}  // namespace

void write_printout(const printout_options &o) {
  for (const printout_section &s : printout_sections) write_section(o, s);
  if (o.xref) write_section(o, xref_section);
}
