// The room section: number, length, picture, exits and description; and the
// starting room.
#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

void show_room(uint16_t addr, uint16_t length) {
  out("      Graphics=%04x\n", peek2(addr));
  exit_walk exits(addr, length);
  for (room_exit e; exits.next(e);) {
    if (e.addr == static_cast<uint16_t>(addr + 2)) put_str("      Exits:\n");
    // "            %u to %u", written in place: a damaged game has millions.
    char *line = room_for(12 + 3 + 4 + 5);
    memcpy(line, "            ", 12);
    line = byte_at(line + 12, e.direction);
    memcpy(line, " to ", 4);
    advance_to(decimal_at(line + 4, e.room));
    v_room(e.room);
    put_char('\n');
  }
  text_at d = room_description(addr, length);
  put_str("      ");
  show_message(d.addr, d.length);
  put_char('\n');
}

void rooms() {
  room_walk records;
  for (room_record r; records.next(r);) {
    out("%04x: Room %u (length %u):\n", r.addr, r.number, r.length);
    show_room(r.body(), r.length);
  }
}

void begin() {
  uint16_t room = peek2(pfa->startroom_addr);
  out("\n%04x: First room is %u.\n", pfa->startroom_addr, room);
  if (verbose) {
    put_str("      ");
    v_room(room);
    put_char('\n');
  }
  put_char('\n');
}
