// The object table: number, length, weight, starting room and description.
#include <cstdio>

#include "image/image.h"
#include "text/text.h"
#include "varnox/varnox.h"
#include "world/world.h"

// Prints the object table as a listing: objects() steps from record to record and hands
// show_object each body, which starts after the number and length bytes.
void show_object(uint16_t addr, uint8_t length) {
  fprintf(outfile, "      Weight: %u\n", peek1(addr));
  uint16_t start = peek2(static_cast<uint16_t>(addr + 1));
  fprintf(outfile, "      Starts at: %u", start);
  v_room(start);
  putc('\n', outfile);
  fputs("      ", outfile);
  // The weight byte and the starting room's word take 3 bytes, so a length of 10 leaves 7 of text.
  show_message(static_cast<uint16_t>(addr + 3), static_cast<uint8_t>(length - 3));
  putc('\n', outfile);
}

void objects() {
  walk records;
  for (uint16_t p = table_at(pfa->objects_ptr); records.first_visit(p);) {
    uint8_t n = peek1(p);
    if (n == 0) return;
    uint8_t len = peek1(static_cast<uint16_t>(p + 1));
    fprintf(outfile, "%04x: Object %u (length %u):\n", p, n, len);
    show_object(static_cast<uint16_t>(p + 2), len);
    p = static_cast<uint16_t>(p + 2 + len);
  }
}
