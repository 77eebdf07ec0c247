// The dictionary of word tokens and the three word tables.
#include <cstdio>

#include "image/image.h"
#include "text/text.h"
#include "varnox/varnox.h"

uint16_t find_token(int n) {
  uint16_t a = table_at(pfa->tokens_ptr);
  for (int i = 0; i < n; i++) a = static_cast<uint16_t>(a + 1 + peek1(a));
  return static_cast<uint16_t>(a + 1);
}

void write_token(uint16_t addr) {
  walk chars;
  for (uint16_t a = addr; chars.first_visit(a); a++) {
    uint8_t b = peek1(a);
    putc(b & 0x7F, outfile);
    if (b & 0x80) return;
  }
}

namespace {

// Bits 10-0 of a word table entry's reference are its token number.
uint16_t entry_token(uint16_t entry) {
  return peek2(static_cast<uint16_t>(entry + 1)) & 0x7FF;
}

}  // namespace

void print_word(uint16_t table, uint8_t number) {
  walk entries;
  for (uint16_t e = table; entries.first_visit(e); e = static_cast<uint16_t>(e + 3)) {
    uint8_t k = peek1(e);
    if (k == 0) return;
    if (k == number) {
      write_token(find_token(entry_token(e)));
      return;
    }
  }
}

void dump_words(uint16_t table) {
  walk entries;
  for (uint16_t e = table; entries.first_visit(e); e = static_cast<uint16_t>(e + 3)) {
    uint8_t k = peek1(e);
    if (k == 0) return;
    fprintf(outfile, "%04x: (%u) ", e, k);
    write_token(find_token(entry_token(e)));
    putc('\n', outfile);
  }
}

uint16_t verb_table() { return pfa->verbs_addr; }
uint16_t noun_table() { return table_at(pfa->nouns_ptr); }
uint16_t adverb_table() { return table_at(pfa->adverbs_ptr); }

namespace {

void vocabulary(const char *heading, uint16_t table) {
  fputs(heading, outfile);
  dump_words(table);
  putc('\n', outfile);
}

}  // namespace

void verbs() { vocabulary("Verbs:\n", verb_table()); }
void nouns() { vocabulary("Nouns:\n", noun_table()); }
void adverbs() { vocabulary("Adverbs:\n", adverb_table()); }
