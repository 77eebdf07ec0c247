// The room section: number, length, picture, exits and description; and the
// starting room.
#include "varnox/listing.h"
#include "varnox/varnox.h"

void show_room(uint16_t addr, uint16_t length) {
  fprintf(outfile, "      Graphics=%04x\n", peek2(addr));
  exit_walk exits(addr);
  for (room_exit e; exits.next(e);) {
    if (e.addr == static_cast<uint16_t>(addr + 2)) fputs("      Exits:\n", outfile);
    fprintf(outfile, "            %u to %u", e.direction, e.room);
    v_room(e.room);
    putc('\n', outfile);
  }
  text_at d = room_description(addr, length);
  fputs("      ", outfile);
  show_message(d.addr, d.length);
  putc('\n', outfile);
}

void rooms() {
  room_walk records;
  for (room_record r; records.next(r);) {
    fprintf(outfile, "%04x: Room %u (length %u):\n", r.addr, r.number, r.length);
    show_room(r.body(), r.length);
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
