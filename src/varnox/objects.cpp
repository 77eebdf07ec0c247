// The object section: number, length, weight, starting room and description.
#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

// Lists object records: objects walks the table and hands each body to show_object, which reads
// its fields at fixed offsets.
void show_object(uint16_t addr, uint8_t length) {
  out("      Weight: %u\n", peek1(addr));
  uint16_t start = peek2(static_cast<uint16_t>(addr + 1));
  out("      Starts at: %u", start);
  v_room(start);
  put_char('\n');
  put_str("      ");
  // The weight byte and the two-byte room come first, so a length of 20 leaves 17 for the text.
  show_message(static_cast<uint16_t>(addr + 3), static_cast<uint8_t>(length - 3));
  put_char('\n');
}

void objects() {
  record_walk records(object_records);
  for (record r; records.next(r);) {
    out("%04x: Object %u (length %u):\n", r.addr, r.number, r.length);
    show_object(r.body(), r.length);
  }
}
