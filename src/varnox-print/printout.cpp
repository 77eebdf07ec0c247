// The printout's sections. Every number is decimal, in a field of four
// columns and a space ("N-field"); every item is its line and an empty line,
// while headings stand alone; no line is wrapped. Tables are walked as the
// listing walks them, the revisit rule included.
#include "varnox-print/printout.h"

#include "conditions/source.h"
#include "image/image.h"
#include "text/text.h"
#include "world/world.h"

namespace {

// A whole text goes out as it is decoded, but like the listing's it ends
// after 65,535 characters with "...", however the data runs on. On a
// terminal a control character from the game goes out in caret notation.
struct text_writer final : char_sink {
  FILE *out;
  bool terminal;
  uint16_t remaining = 65535;
  text_writer(FILE *f, bool on_terminal) : out(f), terminal(on_terminal) {}
  bool put(uint8_t c) override {
    if (terminal && is_control(c)) {
      char shown[2];
      fwrite(shown, 1, static_cast<size_t>(caret_notation(c, shown)), out);
    } else {
      putc(c, out);
    }
    if (--remaining != 0) return true;
    fputs("...", out);
    return false;
  }
};

void field(FILE *out, unsigned n) { fprintf(out, "%-4u ", n); }

void heading(FILE *out, const char *text) {
  putc('\n', out);
  fputs(text, out);
  putc('\n', out);
}

void end_item(FILE *out) { fputs("\n\n", out); }

void text(const printout_options &o, text_at t) {
  text_writer w(o.out, o.terminal);
  decode_text(t.addr, t.length, letter_case::gac, w);
}

void word(const printout_options &o, const word_entry &e) {
  text_writer w(o.out, o.terminal);
  put_token_chars(find_token(e.token), w);
}

// A block's conditions, numbered from 1, each written as soon as it is read,
// so that a printout cut short has read no further than it wrote. The
// reader, the condition and the text are kept from one block to the next.
void conditions(const printout_options &o, instruction_walk &code) {
  static condition_reader reader;
  static condition c{};
  static source_writer source;
  for (unsigned number = 1; reader.next(code, c); number++) {
    field(o.out, number);
    fputs(source.text(c, o.flat).c_str(), o.out);
    end_item(o.out);
  }
}

// An exit's direction as GAC's editor shows it: the first word of that verb
// (GAC keeps its tables sorted), or the number when no verb has it.
void direction(const printout_options &o, uint8_t verb) {
  word_entry e;
  if (word_numbered(verb_table(), verb, e))
    word(o, e);
  else
    fprintf(o.out, "%u", verb);
}

void words(const printout_options &o, uint16_t table) {
  word_walk entries(table);
  for (word_entry e; entries.next(e);) {
    field(o.out, e.number);
    word(o, e);
    end_item(o.out);
  }
}

}  // namespace

void starting_room(const printout_options &o) {
  fprintf(o.out, "Starting room: Room %u\n", peek2(pfa->startroom_addr));
}

void local_conditions(const printout_options &o) {
  heading(o.out, "Local conditions");  // no colon, as GAC writes it
  local_walk entries;
  for (local_entry e; entries.next(e);) {
    fputs("Room number ", o.out);
    field(o.out, e.room);
    putc('\n', o.out);
    conditions(o, entries.code());
  }
}

void high_priority(const printout_options &o) {
  heading(o.out, "High priority conditions:");
  instruction_walk code(hpcs_table());
  conditions(o, code);
}

void low_priority(const printout_options &o) {
  heading(o.out, "Low priority conditions:");
  instruction_walk code(lpcs_table());
  conditions(o, code);
}

void messages(const printout_options &o) {
  heading(o.out, "Messages:");
  record_walk records(message_table());
  for (record r; records.next(r);) {
    field(o.out, r.number);
    text(o, message_text(r));
    end_item(o.out);
  }
}

void nouns(const printout_options &o) {
  heading(o.out, "Nouns:");
  words(o, noun_table());
}

void adverbs(const printout_options &o) {
  word_walk entries(adverb_table());
  word_entry e;
  if (!entries.next(e)) return;
  heading(o.out, "Adverbs:");
  words(o, adverb_table());
}

void objects(const printout_options &o) {
  heading(o.out, "Objects:");
  fputs("No.  Wt.  Start Description\n", o.out);
  record_walk records(object_table());
  for (record r; records.next(r);) {
    field(o.out, r.number);
    field(o.out, object_weight(r));
    field(o.out, object_start(r));
    text(o, object_text(r));
    end_item(o.out);
  }
}

void rooms(const printout_options &o) {
  heading(o.out, "Room descriptions:");
  fputs("No.  Description\nPicture,Connections\n", o.out);
  room_walk records;
  for (room_record r; records.next(r);) {
    field(o.out, r.number);
    text(o, room_description(r.body(), r.length));
    end_item(o.out);
    field(o.out, room_picture(r));
    exit_walk exits(r.body());
    for (room_exit e; exits.next(e);) {
      direction(o, e.direction);
      fprintf(o.out, " %u ", e.room);
    }
    end_item(o.out);
  }
}

void verbs(const printout_options &o) {
  heading(o.out, "Verbs:");
  words(o, verb_table());
}

const printout_section printout_sections[] = {
    starting_room, local_conditions, high_priority, low_priority, messages,
    nouns,         adverbs,          objects,       rooms,        verbs,
};
const int printout_section_count = sizeof printout_sections / sizeof printout_sections[0];

void write_printout(const printout_options &o) {
  for (printout_section s : printout_sections) s(o);
}
