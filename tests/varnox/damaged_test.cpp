// Damaged tables: a record walk, and each look-up's own walk, ends once its
// steps cover the image, after a record too short for its fields, or at its
// terminator, and a room's exits end inside its record; a look-up whose walk
// ends so finds nothing. The listing of an image of nothing but 0xFF stays
// within the bounds that follow, and a section that would write more than
// section_bound bytes ends there.
#include <gtest/gtest.h>

#include <algorithm>

#include "capture.h"
#include "damaged.h"
#include "world_fixture.h"
#include "image/image.h"
#include "run.h"
#include "varnox/listing.h"

namespace {

using world::hex4;

// Room 1's length 0xFFFC brings the room walk back to room 1 itself, as its
// one step covers the image. Its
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

TEST(LappingTables, RoomLengthBringingTheWalkBackToItsRecord) {
  looping_rooms r;
  gac::load(r.g);
  EXPECT_EQ(gac::capture(false, rooms), r.rooms(false));
  EXPECT_EQ(gac::capture(true, rooms), r.rooms(true));
  EXPECT_EQ(gac::capture([] { short_roomdesc(1); }), "A dark hall");
  EXPECT_EQ(gac::capture([] { short_roomdesc(9); }), "<unknown>");
  EXPECT_EQ(gac::capture(true, begin), "\na54d: First room is 9.\n      \t\t; <unknown>\n\n");
}

TEST(LappingTablesEndToEnd, VerboseListingOfLoopingRoomsEnds) {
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
// 0x0080, 0x0180, ... 0xff80 chain round the image back to the first one,
// where their steps cover it.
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

TEST(LappingTables, ObjectChainRoundTheImage) {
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

TEST(LappingTablesEndToEnd, VerboseListingOfLoopingObjectsEnds) {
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

// In an image with no 0 byte anywhere an exit list ends where its record
// does: a room of length 0xFFFC has 21,843 exits, the last at offset 65,532
// (4 bytes before the record), and the description one byte past the list,
// at the record itself, takes (0xFFFC - 3 - 3 * 21843) mod 256 = 0 bytes.
TEST(ExitLists, WithoutTheirZeroEndWhereTheRecordDoes) {
  gac::image g(gac::machine::spectrum);
  g.dictionary_at(0xC101, {"THE", "CAT"});
  const uint16_t p = 0xB101;
  g.put(p, {0x07, 0x07, 0xFC, 0xFF, 0x02, 0x02, 0x01});
  g.put(p + 7, gac::pack({{2, 2, 1}}));
  g.point(g.where().rooms, p);
  gac::load(g);
  for (unsigned a = 0x4000; a < 0x10000; a++)
    if (sysram[a] == 0) sysram[a] = 1;

  std::string out = gac::capture(rooms);
  std::vector<std::string> lines;
  for (size_t from = 0, nl; (nl = out.find('\n', from)) != std::string::npos; from = nl + 1)
    lines.push_back(out.substr(from, nl - from));
  ASSERT_EQ(lines.size(), 3u + 21843u + 1u);
  EXPECT_EQ(lines[0], "b101: Room 1799 (length 65532):");
  EXPECT_EQ(lines[1], "      Graphics=0202");
  EXPECT_EQ(lines[2], "      Exits:");
  EXPECT_EQ(lines[3], "            1 to 36865");         // at p + 6, onto the text
  EXPECT_EQ(lines[3 + 21842], "            1 to 257");  // at p - 4
  EXPECT_EQ(lines[3 + 21843], "      ");
}

// Damaged tables through the real binary, each listed in verbose mode with
// the sections named.
struct damaged_case {
  const char *what;
  gac::image g;
  const char *sections;
  std::string listing;
};

std::vector<damaged_case> damaged_cases() {
  std::vector<damaged_case> cases;
  {
    gac::lapping_records l;
    std::string messages, objects;
    const int last = gac::lapping_records::records - 1;
    for (int k = 0; k <= last; k++) {
      std::string at = hex4(gac::lapping_records::first + 257 * k);
      messages += at + ": Message 255 (length 255):\n      " + (k == 0 || k == last ? "" : "A") +
                  "\n";
      objects += at + ": Object 255 (length 255):\n" +
                 (k == 0      ? "      Weight: 192\n      Starts at: 192\t\t; <unknown>\n"
                  : k == last ? "      Weight: 255\n      Starts at: 49344\t\t; <carried>\n"
                              : "      Weight: 0\n      Starts at: 0\t\t; <nowhere>\n") +
                 "      A\n";
    }
    cases.push_back({"a message table that laps the image", l.g, "m", messages});
    cases.push_back({"an object table that laps the image", l.g, "o", objects});
  }
  {
    gac::lapping_rooms l;
    cases.push_back(
        {"a room of length 0xFFFF, the next record 3 bytes on", l.g, "orb",
         hex4(l.objects) + ": Object 1 (length 7):\n      Weight: 0\n"
                           "      Starts at: 1\t\t; A dark hall\n      A key\n" +
             hex4(l.objects + 9) + ": Object 2 (length 7):\n      Weight: 0\n"
                                   "      Starts at: 1535\t\t; <unknown>\n      A key\n" +
             hex4(l.room) + ": Room 1 (length 65535):\n      Graphics=0005\n      Exits:\n"
                            "            1 to 1\t\t; A dark hall\n      A dark hall\n"
                            "\na54d: First room is 0.\n      \t\t; <nowhere>\n\n"});
  }
  {
    gac::exits_past_record e;
    cases.push_back({"a room whose exits run past its record", e.g, "r",
                     hex4(e.room) + ": Room 1 (length 8):\n      Graphics=0005\n      Exits:\n"
                                    "            1 to 1\t\t; Hall\n      Hall\n"});
  }
  for (int length : {0, 1, 2}) {
    gac::short_record o(false, length), r(true, length);
    std::string l = std::to_string(length);
    cases.push_back({"an object too short for its fields", o.g, "o",
                     hex4(o.record) + ": Object 1 (length " + l + "):\n      Weight: 5\n"
                                      "      Starts at: 515\t\t; <unknown>\n      Key\n"});
    cases.push_back({"a room too short for its fields", r.g, "r",
                     hex4(r.record) + ": Room 1 (length " + l + "):\n      Graphics=0203\n"
                                      "      Hall\n"});
  }
  return cases;
}

TEST(DamagedTablesEndToEnd, EachIsListedToWhereItsWalkEnds) {
  std::string path = gac::scratch_dir() + "/damaged.snapshot";
  for (const damaged_case &c : damaged_cases()) {
    SCOPED_TRACE(c.what);
    c.g.write(path);
    std::vector<std::string> args = world::only(c.sections);
    args.push_back("-v");
    args.push_back(path);
    gac::outcome o = gac::run_varnox(args);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, gac::listing_header + c.listing);
  }
}

// The header lines of a picture listing: the records its walk handed out.
std::vector<std::string> picture_headers(const std::string &listing) {
  std::vector<std::string> headers;
  for (size_t from = 0, nl; (nl = listing.find('\n', from)) != std::string::npos; from = nl + 1)
    if (nl - from > 14 && listing.compare(from + 4, 10, ": Graphics") == 0)
      headers.push_back(listing.substr(from, nl - from));
  return headers;
}

TEST(DamagedTablesEndToEnd, APictureTableThatLapsTheImageEndsOnEachMachine) {
  using l = gac::lapping_pictures;
  std::string path = gac::scratch_dir() + "/pictures.snapshot";
  for (gac::machine m : {gac::machine::spectrum, gac::machine::cpc, gac::machine::c64}) {
    SCOPED_TRACE(static_cast<int>(m));
    // The stored lengths: the Spectrum's counts the header too.
    const int header = m == gac::machine::spectrum ? 0 : 4;
    auto line = [&](uint16_t at, int number, int step) {
      return hex4(at) + ": Graphics " + std::to_string(number) +
             " (length " + std::to_string(step - header) + "):";
    };
    for (auto [second_step, walked] :
         {std::pair{0xB010, std::vector<std::string>{}},
          std::pair{0xAFF0, std::vector<std::string>{line(l::short_of, 4, 0x20)}}}) {
      walked.insert(walked.begin(), {line(l::first, 1, 0x5000), line(l::second, 2, second_step)});
      l(m, static_cast<uint16_t>(second_step)).g.write(path);
      gac::outcome o = gac::run_varnox({"-v", path});
      EXPECT_EQ(o.status, 0);
      EXPECT_EQ(picture_headers(o.out), walked);
    }
  }
}

const std::string prelude = "; Generated by Varnox v" VARNOX_VERSION "\n";
const std::string cut_reason =
    " cut short: the game's tables run on past what its memory can hold.\n";

// An image of nothing but 0xFF bytes (GAC's punctuation table aside) on each
// machine: each section, listed on its own, within its bound. A record
// section lists at most 3 lines for each byte of the image (a Spectrum's
// pictures 52, as a record of 5 bytes may count 255 instructions), a word
// section 1, the high and low priority conditions 2 and the local ones 6;
// every line but a word's, whose token may run on through memory, is under
// 100 characters. On the Spectrum and the CPC the word tables' tokens run on
// through the unloaded memory's zeros for thousands of characters, and the
// word sections that would list more than section_bound bytes (the
// Spectrum's three, the CPC's verbs) end there with "..." and the warning.
TEST(DamagedTablesEndToEnd, AnImageOfOnly0xFFListsWithinItsBounds) {
  const struct {
    char section;
    const char *name;
    long lines_a_byte;  // for the Spectrum's pictures, 52
    bool words;
  } sections[] = {{'v', "Verbs", 1, true},
                  {'n', "Nouns", 1, true},
                  {'a', "Adverbs", 1, true},
                  {'h', "High priority conditions", 2, false},
                  {'c', "Local conditions", 6, false},
                  {'l', "Low priority conditions", 2, false},
                  {'o', "Objects", 3, false},
                  {'r', "Rooms", 3, false},
                  {'m', "Messages", 3, false},
                  {'g', "Pictures", 3, false},
                  {'b', "Starting room", 0, false},
                  {'f', "Custom font", 0, false}};
  const struct {
    gac::machine m;
    std::string cut;  // the sections cut at their bound
  } machines[] = {{gac::machine::spectrum, "vna"}, {gac::machine::cpc, "v"}, {gac::machine::c64, ""}};
  std::string path = gac::scratch_dir() + "/ff.snapshot";
  for (const auto &[m, cut] : machines) {
    gac::all_ff(m).write(path);
    // The whole listing, and the cut sections' warnings in their order.
    gac::outcome whole = gac::run_varnox({"-v", path});
    EXPECT_EQ(whole.status, 0);
    EXPECT_LT(whole.out.size(), 64u << 20);
    std::string warnings;
    for (const auto &s : sections)
      if (cut.find(s.section) != std::string::npos) warnings += path + ": " + s.name + cut_reason;
    EXPECT_EQ(whole.err, warnings);
    for (const auto &s : sections) {
      SCOPED_TRACE(std::to_string(static_cast<int>(m)) + " -s" + s.section);
      long per_byte = s.section == 'g' && m == gac::machine::spectrum ? 52 : s.lines_a_byte;
      std::vector<std::string> args = world::only(std::string(1, s.section));
      args.push_back("-v");
      args.push_back(path);
      gac::outcome o = gac::run_varnox(args);
      EXPECT_EQ(o.status, 0);
      if (cut.find(s.section) != std::string::npos) {
        EXPECT_EQ(o.err, path + ": " + s.name + cut_reason);
        EXPECT_EQ(o.out.size(), prelude.size() + section_bound + 4);
        EXPECT_EQ(o.out.substr(o.out.size() - 4), "...\n");
        continue;
      }
      EXPECT_EQ(o.err, "");
      long lines = 0;
      size_t longest = 0;
      for (size_t from = 0, nl; (nl = o.out.find('\n', from)) != std::string::npos;
           from = nl + 1, lines++)
        longest = std::max(longest, nl - from);
      // A heading and the empty lines around the sections and the font's few.
      EXPECT_LE(lines, per_byte * 65536 + 20);
      if (!s.words) {
        EXPECT_LT(longest, 100u);
      }
    }
  }
}

// An image in which no byte ends a token: every word of the three tables
// and every text of the objects and messages runs on through the image, and
// listed in full the sections would write gigabytes. Each of them is cut at
// its bound, as it is listed on its own, each is reported in turn, and the
// listing goes on to its last section.
TEST(DamagedTablesEndToEnd, EverySectionPastItsBoundIsCutAndReported) {
  std::string path = gac::scratch_dir() + "/no-token-ends.snapshot";
  for (gac::machine m : {gac::machine::spectrum, gac::machine::cpc, gac::machine::c64}) {
    SCOPED_TRACE(static_cast<int>(m));
    gac::no_token_ends(m).write(path);
    gac::outcome whole = gac::run_varnox({"-v", path});
    EXPECT_EQ(whole.status, 0);
    EXPECT_LT(whole.out.size(), 64u << 20);
    std::string warnings;
    for (auto [letter, name] : {std::pair{"v", "Verbs"}, {"n", "Nouns"}, {"a", "Adverbs"},
                                {"o", "Objects"}, {"m", "Messages"}}) {
      warnings += path + ": " + name + cut_reason;
      std::vector<std::string> args = world::only(letter);
      args.insert(args.end(), {"-v", path});
      std::string alone = gac::run_varnox(args).out.substr(prelude.size());
      EXPECT_EQ(alone.size(), section_bound + 4) << name;
      EXPECT_NE(whole.out.find(alone), std::string::npos) << name;
    }
    EXPECT_EQ(whole.err, warnings);
    std::vector<std::string> last = world::only(m == gac::machine::spectrum ? "bf" : "b");
    last.insert(last.end(), {"-v", path});
    std::string end = gac::run_varnox(last).out.substr(prelude.size());
    EXPECT_EQ(whole.out.substr(whole.out.size() - end.size()), end);
  }
}

}  // namespace
