// The message section: every record of the message table, decoded.
#include <cstdio>

#include "image/image.h"
#include "text/text.h"
#include "varnox/varnox.h"

void messages() {
  walk records;
  // Addresses wrap at 16 bits, so a table without a record numbered 0 ends only when the walk
  // comes back to a record start it has already visited.
  for (uint16_t r = table_at(pfa->messages_ptr); records.first_visit(r);) {
    uint8_t n = peek1(r);
    if (n == 0) return;
    uint8_t len = peek1(static_cast<uint16_t>(r + 1));
    fprintf(outfile, "%04x: Message %u (length %u):\n", r, n, len);
    fputs("      ", outfile);
    show_message(static_cast<uint16_t>(r + 2), len);
    putc('\n', outfile);
    r = static_cast<uint16_t>(r + 2 + len);
  }
}
