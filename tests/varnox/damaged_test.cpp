// Damaged tables whose walks never reach their terminator: each walk, and each
// look-up's own walk, stops where it comes back to a position it has visited,
// and a look-up stopped so finds nothing.
#include <gtest/gtest.h>

#include "capture.h"
#include "world_fixture.h"
#include "image/image.h"
#include "run.h"
#include "varnox/listing.h"

namespace {

using world::hex4;

// Room 1's length 0xFFFC brings the room walk back to room 1 itself. Its
// description is (0xFFFC - 3 - 6) mod 256 = 243 bytes, of which the text's
// last word ends it. Objects and the starting room name room 1 and room 9.
struct looping_rooms {
  gac::image g{gac::machine::spectrum};
  uint16_t room;

  looping_rooms() {
    g.dictionary({"A", "DARK", "HALL", "KEY"});
    gac::bytes rec = {1, 0, 0xFC, 0xFF, 5, 0, 1, 1, 0, 2, 9, 0, 0};
    gac::bytes text = g.text("A dark hall");
    rec.insert(rec.end(), text.begin(), text.end());
    room = g.place(rec);
    g.point(g.where().rooms, room);
    g.objects({{1, 0, 1, "A key"}, {2, 0, 9, "A key"}});
    g.start_room(9);
  }

  std::string rooms(bool verbose) const {
    return hex4(room) + ": Room 1 (length 65532):\n"
           "      Graphics=0005\n"
           "      Exits:\n"
           "            1 to 1" + (verbose ? "\t\t; A dark hall" : "") + "\n"
           "            2 to 9" + (verbose ? "\t\t; <unknown>" : "") + "\n"
           "      A dark hall\n";
  }
};

TEST(RevisitRule, RoomLengthBringingTheWalkBackToItsRecord) {
  looping_rooms r;
  gac::load(r.g);
  EXPECT_EQ(gac::capture(false, rooms), r.rooms(false));
  EXPECT_EQ(gac::capture(true, rooms), r.rooms(true));
  EXPECT_EQ(gac::capture([] { short_roomdesc(1); }), "A dark hall");
  EXPECT_EQ(gac::capture([] { short_roomdesc(9); }), "<unknown>");
  EXPECT_EQ(gac::capture(true, begin), "\na54d: First room is 9.\n      \t\t; <unknown>\n\n");
}

TEST(RevisitRuleEndToEnd, VerboseListingOfLoopingRoomsEnds) {
  looping_rooms r;
  std::string path = gac::scratch_dir() + "/rooms.sna";
  r.g.write(path);
  std::vector<std::string> args = world::only("orb");
  args.push_back("-v");
  args.push_back(path);
  gac::outcome o = gac::run_varnox(args);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  uint16_t objs = r.g.word_at(r.g.where().objects);
  EXPECT_EQ(o.out, gac::listing_header + hex4(objs) +
                       ": Object 1 (length 7):\n"
                       "      Weight: 0\n"
                       "      Starts at: 1\t\t; A dark hall\n"
                       "      A key\n" +
                       hex4(objs + 9) +
                       ": Object 2 (length 7):\n"
                       "      Weight: 0\n"
                       "      Starts at: 9\t\t; <unknown>\n"
                       "      A key\n" +
                       r.rooms(true) + "\na54d: First room is 9.\n      \t\t; <unknown>\n\n");
}

// On the C64, whose whole memory is loaded, 256 records of 256 bytes at
// 0x0080, 0x0180, ... 0xff80 chain round the image back to the first one.
// Each is read both as an object (weight 0, room 0xc0c0, text at +5) and as a
// message (text at +2); the texts are empty but for the first object's.
// Their numbers alternate between 1 and 2.
struct looping_objects {
  gac::image g{gac::machine::c64};

  looping_objects() {
    for (unsigned k = 0; k < 256; k++)
      g.put(static_cast<uint16_t>(k * 256 + 0x80), {static_cast<uint8_t>(1 + k % 2), 0xFE, 0x00,
                                                    0xC0, 0xC0, 0x00, 0xC0});
    g.dictionary({"A", "BRASS", "LAMP"});
    g.put(0x0085, g.text("A brass lamp"));
    g.point(g.where().objects, 0x0080);
    g.point(g.where().messages, 0x0080);
  }

  static std::string objects(bool verbose) {
    std::string s;
    for (unsigned k = 0; k < 256; k++)
      s += hex4(k * 256 + 0x80) + ": Object " + std::to_string(1 + k % 2) +
           " (length 254):\n"
           "      Weight: 0\n"
           "      Starts at: 49344" + (verbose ? "\t\t; <carried>" : "") + "\n"
           "      " + (k == 0 ? "A brass lamp" : "") + "\n";
    return s;
  }
};

TEST(RevisitRule, ObjectChainRoundTheImage) {
  looping_objects l;
  gac::load(l.g);
  EXPECT_EQ(gac::capture(false, objects), looping_objects::objects(false));
  EXPECT_EQ(gac::capture(true, objects), looping_objects::objects(true));
  // found on the chain; then missing from it, which ends the look-up's walk
  EXPECT_EQ(gac::capture([] { short_object(1); }), "A brass lamp");
  EXPECT_EQ(gac::capture([] { short_object(3); }), "");
  EXPECT_EQ(gac::capture([] { short_message(3); }), "");
  EXPECT_EQ(gac::capture(true, [] { v_object(3); }), "\t\t; ");
  EXPECT_EQ(gac::capture(true, [] { v_message(3); }), "\t\t; ");
}

TEST(RevisitRuleEndToEnd, VerboseListingOfLoopingObjectsEnds) {
  looping_objects l;
  std::string path = gac::scratch_dir() + "/objects.vsf";
  l.g.write(path);
  std::vector<std::string> args = world::only("o");
  args.push_back("-v");
  args.push_back(path);
  gac::outcome o = gac::run_varnox(args);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, gac::listing_header + looping_objects::objects(true));
}

// An exit list can only miss its 0 in an image with no 0 byte anywhere: the
// exits, 3 bytes apart, then cover every position, and the walk comes back to
// the first exit after 65,536 of them. The description is taken from the byte
// after that first exit's position, as if the 0 stood there, with the length
// (0xfffc - 3 - 3 * 65536) mod 256 = 249: the word CAT with '.', then 124 runs
// of one '-'. The room's length brings the room walk back to it.
TEST(RevisitRule, ExitListWithoutItsZeroIsCutWhereItsWalkReturns) {
  gac::image g(gac::machine::spectrum);
  g.dictionary_at(0xC101, {"THE", "CAT"});
  const uint16_t p = 0xB101;
  g.put(p, {0x07, 0x07, 0xFC, 0xFF, 0x02, 0x02, 0x01});
  gac::bytes text = gac::pack({{2, 2, 1}});
  for (int i = 0; i < 124; i++) {
    gac::bytes dash = gac::pack({{3, 4, 1}});
    text.insert(text.end(), dash.begin(), dash.end());
  }
  g.put(p + 7, text);
  g.point(g.where().rooms, p);
  gac::load(g);
  for (unsigned a = 0x4000; a < 0x10000; a++)
    if (sysram[a] == 0) sysram[a] = 1;

  std::string out = gac::capture(rooms);
  std::vector<std::string> lines;
  for (size_t from = 0, nl; (nl = out.find('\n', from)) != std::string::npos; from = nl + 1)
    lines.push_back(out.substr(from, nl - from));
  ASSERT_EQ(lines.size(), 3u + 65536u + 2u);
  EXPECT_EQ(lines[0], "b101: Room 1799 (length 65532):");
  EXPECT_EQ(lines[1], "      Graphics=0202");
  EXPECT_EQ(lines[2], "      Exits:");
  EXPECT_EQ(lines[3], "            1 to 36865");           // at p + 6, onto the text
  EXPECT_EQ(lines[3 + 65534], "            7 to 64519");  // at p, the room number
  EXPECT_EQ(lines[3 + 65535], "            255 to 514");  // at p + 3, onto the picture
  EXPECT_EQ(lines[3 + 65536], "      CAT." + std::string(69, '-'));
  EXPECT_EQ(lines[3 + 65537], "      " + std::string(55, '-'));
}

}  // namespace
