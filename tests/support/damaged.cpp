/*
 * Writes records byte by byte, with lengths the image's own table builders would not compute.
 * Constructors that pack a text set the dictionary first, because text looks its words up there.
 * The finished record is placed in free memory or written at a fixed address, and the table's cell
 * is pointed at it.
 */
#include "damaged.h"

namespace gac {

namespace {

// The punctuation table is read out before the fill, which overwrites all 65,536 bytes, and put
// back afterwards. The fill also marks every byte used, so place would find no room in the result.
image only(machine m, uint8_t b) {
  image g(m);
  bytes magic(8);
  for (int i = 0; i < 8; i++) magic[i] = g.at(static_cast<uint16_t>(g.where().magic + i));
  g.put(0, bytes(65536, b));
  g.put(g.where().magic, magic);
  return g;
}

}  // namespace

image all_ff(machine m) { return only(m, 0xFF); }

image no_token_ends(machine m) { return only(m, 0x7F); }

lapping_records::lapping_records() {
  for (int k = 0; k < records; k++) g.put(static_cast<uint16_t>(first + 257 * k), {0xFF, 0xFF});
  g.put(first + 2, {0xC0, 0xC0});
  // Its length byte is the second record's number.
  g.put_byte(unread, 7);
  // Inside a text, after the word that ends it.
  g.dictionary_at(0x3000, {"A"});
  g.point(g.where().messages, first);
  g.point(g.where().objects, first);
}

lapping_rooms::lapping_rooms() {
  g.dictionary({"A", "DARK", "HALL", "KEY"});
  // The next record would start at offset 4 + 0xFFFF, which wraps to 3, where the bytes FF 05 read
  // as 1535.
  bytes rec = {1, 0, 0xFF, 0xFF, 5, 0, 1, 1, 0, 0};
  bytes text = g.text("A dark hall");
  rec.insert(rec.end(), text.begin(), text.end());
  room = g.place(rec);
  g.point(g.where().rooms, room);
  objects = g.objects({{1, 0, 1, "A key"}, {2, 0, unread, "A key"}});
}

exits_past_record::exits_past_record() {
  g.dictionary({"HALL"});
  bytes rec = {1, 0, 8, 0, 5, 0, 1, 1, 0, 2};
  bytes text = g.text("Hall");
  rec.insert(rec.end(), text.begin(), text.end());
  rec.insert(rec.end(), {0, 0});
  room = g.place(rec);
  g.point(g.where().rooms, room);
}

// HALL has to be token 2: after a room of length 2 the next number is the byte 4 and the text's
// first byte, 2, which make 0x0204.
short_record::short_record(bool room, int length) {
  g.dictionary({"A", "KEY", "HALL"});
  const uint8_t l = static_cast<uint8_t>(length);
  bytes rec = room ? bytes{1, 0, l, 0, 3, 2, 4} : bytes{1, l, 5, 3, 2};
  bytes text = g.text(room ? "Hall" : "Key");
  rec.insert(rec.end(), text.begin(), text.end());
  rec.insert(rec.end(), {0, 0});
  record = g.place(rec);
  g.point(room ? g.where().rooms : g.where().objects, record);
}

lapping_pictures::lapping_pictures(machine m, uint16_t second_step) : g(m) {
  // The Spectrum's length counts the whole record, the others' the code.
  const uint16_t header = m == machine::spectrum ? 0 : 4;
  // The step is the whole distance to the next record, so 0x20 is stored as 0x20 on the Spectrum
  // and as 0x1C elsewhere.
  auto picture = [&](uint16_t at, uint16_t number, uint16_t step) {
    g.put_word(at, number);
    g.put_word(static_cast<uint16_t>(at + 2), static_cast<uint16_t>(step - header));
  };
  picture(first, 1, 0x5000);
  picture(second, 2, second_step);
  picture(inside, 3, 0x20);
  picture(short_of, 4, 0x20);
  g.point(g.where().graphics, first);
}

}  // namespace gac
