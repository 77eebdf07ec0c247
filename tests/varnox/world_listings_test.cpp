// The object and room sections and the starting room, called directly and
// through the real binary.
#include <gtest/gtest.h>

#include "capture.h"
#include "world_fixture.h"
#include "run.h"
#include "varnox/listing.h"

namespace {

using world::hex4;

// Gives the text expected for the fixture's three objects, with addresses worked out from where
// the builder placed the table. The length printed leaves out the number and length bytes: object
// 1 takes 5 + 3 * 2 = 11 bytes and is listed as 9, and object 2 follows at +11. A change to the
// fixture's objects must be matched here.
std::string object_listing(const world::small_game &w, bool verbose) {
  // Annotations follow the starting room on its own line, so an empty string gives the plain form.
  // Room 0 reads as nowhere and 32512, which is 0x7F00, as carried; neither is looked up as a room
  // of the fixture.
  std::string v1 = verbose ? "\t\t; You are in a dark hall" : "";
  std::string v2 = verbose ? "\t\t; <nowhere>" : "";
  std::string v3 = verbose ? "\t\t; <carried>" : "";
  return hex4(w.objects) + ": Object 1 (length 9):\n"
         "      Weight: 3\n"
         "      Starts at: 1" + v1 + "\n"
         "      A brass lamp\n" +
         hex4(w.objects + 11) + ": Object 2 (length 9):\n"
         "      Weight: 0\n"
         "      Starts at: 0" + v2 + "\n"
         "      A small key\n" +
         hex4(w.objects + 22) + ": Object 3 (length 7):\n"
         "      Weight: 1\n"
         "      Starts at: 32512" + v3 + "\n"
         "      The cat\n";
}

// Room 1's length of 24 is 2 bytes of picture, 3 exits of 3 bytes, a 0 that ends them and 6 words
// of 2 bytes. The 4 bytes before the picture are not counted, which puts room 2 at +28. Room 2 has
// no exits, so its listing has no "Exits:" line at all.
std::string room_listing(const world::small_game &w, bool verbose) {
  std::string v1 = verbose ? "\t\t; A small garden" : "";
  // Exit 2 leads to room 9, which the fixture does not define.
  std::string v2 = verbose ? "\t\t; <unknown>" : "";
  std::string v3 = verbose ? "\t\t; <nowhere>" : "";
  return hex4(w.rooms) + ": Room 1 (length 24):\n"
         "      Graphics=0003\n"
         "      Exits:\n"
         "            1 to 2" + v1 + "\n"
         "            2 to 9" + v2 + "\n"
         "            3 to 0" + v3 + "\n"
         "      You are in a dark hall\n" +
         hex4(w.rooms + 28) + ": Room 2 (length 9):\n"
         "      Graphics=0104\n"
         "      A small garden\n";
}

// Fits only an image whose starting room is 1 and whose cell is at a54d. The verbose text goes on
// a line of its own, and the blank line at the end is written either way.
std::string begin_listing(bool verbose) {
  return std::string("\na54d: First room is 1.\n") +
         (verbose ? "      \t\t; You are in a dark hall\n" : "") + "\n";
}

TEST(Listings, ObjectsAndRoomsPlainAndVerbose) {
  world::small_game w;
  gac::load(w.g);
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "plain");
    EXPECT_EQ(gac::capture(verbose, objects), object_listing(w, verbose));
    EXPECT_EQ(gac::capture(verbose, rooms), room_listing(w, verbose));
    EXPECT_EQ(gac::capture(verbose, begin), begin_listing(verbose));
  }
}

TEST(Listings, EmptyTablesWriteNothing) {
  gac::image g(gac::machine::spectrum);  // every table's cell points at zeros
  gac::load(g);
  // Verbose output is asked for so that a stray heading or annotation would show up too.
  EXPECT_EQ(gac::capture(true, objects), "");
  EXPECT_EQ(gac::capture(true, rooms), "");
}

// A length byte of 2 leaves (2 - 3) mod 256 = 255 bytes of description: 128
// text words, each a run of one '-', wrapped after 73 characters. The next
// record starts at the room's high byte, 0, which ends the table.
TEST(Listings, ObjectLengthTwoGivesADescriptionOf255Bytes) {
  gac::image g(gac::machine::spectrum);
  // Number 1, length 2, weight 7, then starting room 5 with its low byte first. Stepping 2 + 2
  // bytes from the number lands on the final 0.
  gac::bytes rec = {1, 2, 7, 5, 0};
  // One word more than the 128 that should be listed, so reading too far would add a dash to the
  // expected 73 + 55.
  for (int i = 0; i < 129; i++) {
    gac::bytes dash = gac::pack({{3, 4, 1}});
    rec.insert(rec.end(), dash.begin(), dash.end());
  }
  uint16_t p = g.place(rec);
  g.point(g.where().objects, p);
  gac::load(g);
  EXPECT_EQ(gac::capture(objects), hex4(p) + ": Object 1 (length 2):\n"
                                              "      Weight: 7\n"
                                              "      Starts at: 5\n"
                                              "      " + std::string(73, '-') + "\n"
                                              "      " + std::string(55, '-') + "\n");
}

// 130 words of description make 260 bytes: the text is listed and looked up
// as 260 mod 256 = 4 bytes, while the next record still starts after all 260.
TEST(Listings, RoomDescriptionLongerThan255BytesIsTakenModulo256) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"CAT", "HALL"});
  std::string cats;
  for (int i = 0; i < 130; i++) cats += "CAT ";
  // Drops the last space, leaving exactly 130 words.
  cats.pop_back();
  uint16_t p = g.rooms({{1, 0, {}, cats}, {2, 0, {}, "HALL"}});
  gac::load(g);
  // The length is 2 + 1 + 260 = 263, so room 2 starts at 4 + 263 = 267. The 4 bytes kept hold two
  // words, and the space after the second CAT is part of the expected text.
  EXPECT_EQ(gac::capture(rooms), hex4(p) + ": Room 1 (length 263):\n"
                                           "      Graphics=0000\n"
                                           "      CAT CAT \n" +
                                     hex4(p + 267) + ": Room 2 (length 5):\n"
                                                     "      Graphics=0000\n"
                                                     "      HALL\n");
  // Looking the room up by number must cut the text the same way, here without indent or newline.
  EXPECT_EQ(gac::capture([] { short_roomdesc(1); }), "CAT CAT ");
}

// One starting room on one machine, with the section's whole output.
struct begin_case {
  const char *name;
  gac::machine m;
  uint16_t room;
  bool verbose;
  const char *expected;
};

TEST(Listings, StartingRoom) {
  const begin_case cases[] = {
      {"plain", gac::machine::spectrum, 1, false, "\na54d: First room is 1.\n\n"},
      {"plain, cell of the CPC", gac::machine::cpc, 2, false, "\n4018: First room is 2.\n\n"},
      {"verbose", gac::machine::c64, 2, true,
       "\na54d: First room is 2.\n      \t\t; A small garden\n\n"},
      {"verbose, absent", gac::machine::spectrum, 7, true,
       "\na54d: First room is 7.\n      \t\t; <unknown>\n\n"},
      {"verbose, 0", gac::machine::spectrum, 0, true,
       "\na54d: First room is 0.\n      \t\t; <nowhere>\n\n"},
      {"verbose, no room", gac::machine::spectrum, 0xFFFF, true,
       "\na54d: First room is 65535.\n      \n\n"},
  };
  for (const begin_case &c : cases) {
    SCOPED_TRACE(c.name);
    world::small_game w(c.m);
    // Replaces the room 1 set by the fixture's constructor, and has to come before the load. With
    // 0xFFFF the verbose line keeps its six spaces but gets no annotation.
    w.g.start_room(c.room);
    gac::load(w.g);
    EXPECT_EQ(gac::capture(c.verbose, begin), c.expected);
  }
}

// Each section alone, and all three together, through the binary.
TEST(ListingsEndToEnd, SectionsIsolatedByTheSkipOptions) {
  world::small_game w;
  std::string path = gac::scratch_dir() + "/game.sna";
  w.g.write(path);
  // The binary writes this before the sections; the direct calls in the tests above do not produce
  // it.
  const std::string &header = gac::listing_header;
  for (bool verbose : {false, true}) {
    struct {
      const char *kept;
      std::string listing;
    } cases[] = {
        {"o", object_listing(w, verbose)},
        {"r", room_listing(w, verbose)},
        {"b", begin_listing(verbose)},
        {"orb", object_listing(w, verbose) + room_listing(w, verbose) + begin_listing(verbose)},
    };
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.kept) + (verbose ? " -v" : ""));
      std::vector<std::string> args = world::only(c.kept);
      if (verbose) args.push_back("-v");
      args.push_back(path);
      gac::outcome o = gac::run_varnox(args);
      EXPECT_EQ(o.status, 0);
      EXPECT_EQ(o.err, "");
      // The whole output is compared, so the "orb" case also fixes the order of the sections:
      // objects, rooms, then the starting room.
      EXPECT_EQ(o.out, header + c.listing);
    }
  }
}

// Condition code that names a room, an object, a message and a word on every
// kind of line that carries an annotation, in a whole listing.
TEST(ListingsEndToEnd, NoAnnotationWithoutVerbose) {
  for (gac::machine m : {gac::machine::spectrum, gac::machine::c64, gac::machine::cpc}) {
    world::small_game w(m);
    w.g.verbs({{1, "CAT"}});
    w.g.adverbs({{1, "LAMP"}});
    // Word numbers are looked up by kind: verb 1 is CAT, noun 5 and adverb 1 are both LAMP.
    // Message 1 is "The cat".
    w.g.high_priority("PUSH 1 VERB PUSH 5 NOUN AND PUSH 1 ADVE AND IF PUSH 1 MESS END");
    w.g.local({{1, "PUSH 2 PUSH 1 TO PUSH 1 GET PUSH 2 GOTO END"}});
    w.g.low_priority("PUSH 1 PUSH 1 IN PUSH 1 DESC END");
    std::string path = gac::scratch_dir() + "/game";
    w.g.write(path);
    gac::outcome plain = gac::run_varnox({path});
    gac::outcome verbose = gac::run_varnox({"-v", path});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(verbose.status, 0);
    // Two tabs and a semicolon begin every annotation expected in this file, so one search covers
    // the whole plain listing.
    EXPECT_EQ(plain.out.find("\t\t; "), std::string::npos) << plain.out;
    // the same listing with -v does carry annotations, from every section
    for (const char *a : {"\t\t; CAT\n", "\t\t; LAMP\n", "\t\t; The cat\n",
                          "\t\t; A small garden\n", "\t\t; A brass lamp\n", "\t\t; <nowhere>\n"})
      EXPECT_NE(verbose.out.find(a), std::string::npos) << a;
  }
}

}  // namespace
