// The message section: every record of the message table, decoded.
#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

void messages() {
  record_walk records(message_records);
  for (record r; records.next(r);) {
    out("%04x: Message %u (length %u):\n", r.addr, r.number, r.length);
    put_str("      ");
    show_message(r.body(), r.length);
    put_char('\n');
  }
}
