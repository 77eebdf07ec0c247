// The room table: number, length, picture, exits and description; and the
// starting room.
#include <cstdio>

#include "image/image.h"
#include "text/text.h"
#include "varnox/varnox.h"
#include "world/rooms.h"
#include "world/world.h"

// Prints the room table and the starting room. rooms() steps from record to record by each one's
// length and passes the body to show_room, which lists the exits and then asks room_description
// where the text lies. That function walks the same exits again, because the text's place and
// length depend on how many there are.
room_text room_description(uint16_t body, uint16_t length) {
  walk exits;
  uint16_t e = static_cast<uint16_t>(body + 2);
  unsigned count = 0;
  while (exits.first_visit(e) && peek1(e) != 0) {
    e = static_cast<uint16_t>(e + 3);
    count++;
  }
  // With length 20 and two exits, 3 bytes go to the picture number and the closing 0 and 6 to the
  // exits, leaving 11.
  return {static_cast<uint16_t>(e + 1), static_cast<uint8_t>(length - 3 - 3 * count)};
}

void show_room(uint16_t addr, uint16_t length) {
  fprintf(outfile, "      Graphics=%04x\n", peek2(addr));
  walk exits;
  for (uint16_t e = static_cast<uint16_t>(addr + 2); exits.first_visit(e) && peek1(e) != 0;
       e = static_cast<uint16_t>(e + 3)) {
    // Printed at the first exit only, so a room without exits gets no heading.
    if (e == static_cast<uint16_t>(addr + 2)) fputs("      Exits:\n", outfile);
    uint16_t to = peek2(static_cast<uint16_t>(e + 1));
    fprintf(outfile, "            %u to %u", peek1(e), to);
    v_room(to);
    putc('\n', outfile);
  }
  room_text d = room_description(addr, length);
  fputs("      ", outfile);
  show_message(d.addr, d.length);
  putc('\n', outfile);
}

void rooms() {
  walk records;
  for (uint16_t p = table_at(pfa->rooms_ptr); records.first_visit(p);) {
    uint16_t n = peek2(p);
    if (n == 0) return;
    uint16_t len = peek2(static_cast<uint16_t>(p + 2));
    fprintf(outfile, "%04x: Room %u (length %u):\n", p, n, len);
    show_room(static_cast<uint16_t>(p + 4), len);
    p = static_cast<uint16_t>(p + 4 + len);
  }
}

void begin() {
  uint16_t room = peek2(pfa->startroom_addr);
  fprintf(outfile, "\n%04x: First room is %u.\n", pfa->startroom_addr, room);
  if (verbose) {
    fputs("      ", outfile);
    v_room(room);
    putc('\n', outfile);
  }
  putc('\n', outfile);
}
