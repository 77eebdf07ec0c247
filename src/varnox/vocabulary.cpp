// The vocabulary sections: the verb, noun and adverb tables.
#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

// Writes words by way of their tokens. print_word looks up one number and writes nothing when
// first_word finds no entry; the section functions each pass a heading and a table through
// vocabulary to dump_words, which lists every entry the walk yields.
void print_word(uint16_t table, uint8_t number) {
  word_entry e;
  if (first_word(table, number, e)) write_token(find_token(e.token));
}

void dump_words(uint16_t table) {
  word_walk words(table);
  for (word_entry e; words.next(e);) {
    out("%04x: (%u) ", e.addr, e.number);
    write_token(find_token(e.token));
    put_char('\n');
  }
}

namespace {

void vocabulary(const char *heading, uint16_t table) {
  put_str(heading);
  dump_words(table);
  put_char('\n');
}

}  // namespace

void verbs() { vocabulary("Verbs:\n", verb_table()); }
void nouns() { vocabulary("Nouns:\n", noun_table()); }
void adverbs() { vocabulary("Adverbs:\n", adverb_table()); }
