// Remembered look-ups: once the run has loaded the image, each table is
// walked once and every later look-up goes straight to its record. Whatever
// the table holds (duplicated numbers, missing numbers, chains that loop or run
// into unloaded memory), every look-up must write what a fresh walk writes.
#include <gtest/gtest.h>

#include <cstdio>

#include "capture.h"
#include "damaged.h"
#include "varnox/listing.h"
#include "varnox/output.h"
#include "run.h"
#include "varnox/varnox.h"

namespace {

// Present, duplicated and missing numbers, and the edges of each range.
const uint16_t numbers[] = {1, 2, 3, 4, 7, 128, 255, 256, 300, 0x7EFF};

// Every look-up the listings make: each number in each table, word tables at
// four addresses (one more than the verb, noun and adverb tables), and the
// sections that annotate.
void every_lookup() {
  for (uint16_t n : numbers) {
    out("%u: ", n);
    short_roomdesc(n);
    put_str(" | ");
    short_object(n);
    put_str(" | ");
    short_message(n);
    for (uint16_t table : {verb_table(), noun_table(), adverb_table(),
                           static_cast<uint16_t>(noun_table() + 3)})
      v_word(table, n);
    put_char('\n');
  }
  hpcs();
  lcs();
  lpcs();
  objects();
  rooms();
  begin();
}

// The look-ups written with fresh walks, then twice remembered (the first pass
// walks each table once, the second finds everything already noted).
struct three_ways {
  std::string fresh, first, again;
};

three_ways look_up(const gac::image &g) {
  gac::load(g);
  remember_lookups(false);
  three_ways t;
  t.fresh = gac::capture(true, every_lookup);
  remember_lookups(true);
  t.first = gac::capture(true, every_lookup);
  t.again = gac::capture(true, every_lookup);
  remember_lookups(false);
  return t;
}

const std::vector<std::string> dictionary = {"GET", "TAKE", "DROP", "LAMP", "KEY", "TORCH",
                                             "SLOWLY", "ONE", "TWO", "AGAIN", "HALL", "CAVE"};

// A game in which numbers 1 of every table are given twice (the first must
// win) and the code names present and missing numbers alike.
gac::image base_game(gac::machine m = gac::machine::spectrum) {
  gac::image g(m);
  g.dictionary(dictionary);
  g.verbs({{1, "GET"}, {1, "TAKE"}, {2, "DROP"}});
  g.nouns({{1, "LAMP"}, {2, "KEY"}, {1, "TORCH"}, {3, "LAMP"}});
  g.adverbs({{1, "SLOWLY"}});
  g.messages({{1, "One."}, {2, "Two."}, {1, "Again."}, {255, "One two."}});
  g.objects({{1, 1, 2, "Lamp."}, {2, 1, 9, "Key."}, {1, 1, 1, "Torch."}});
  g.rooms({{1, 0, {{1, 2}, {2, 9}}, "Hall."}, {2, 0, {{2, 1}}, "Cave."}, {1, 0, {}, "Again."}});
  std::string code;
  for (int n : {1, 2, 3, 9, 255, 300}) {
    std::string v = "PUSH " + std::to_string(n) + " ";
    code += v + "MESS " + v + "GET " + v + "GOTO " + v + "NOUN " + v + "VERB " + v + "ADVE ";
  }
  g.high_priority(code + "END");
  g.local({{1, "PUSH 2 GOTO END"}, {9, "PUSH 1 MESS END"}, {1, "PUSH 3 MESS END"}});
  g.low_priority("PUSH 1 PUSH 2 SWAP PUSH 2 PUSH 1 TO END");
  g.start_room(2);
  return g;
}

// base_game with its tables rewritten in place, the same sizes in the same
// places, but the first record of each number elsewhere.
gac::image other_game() {
  gac::image g = base_game();
  const gac::layout &l = g.where();
  g.verbs({{2, "DROP"}, {1, "GET"}, {1, "TAKE"}});
  g.put(g.word_at(l.nouns), g.word_table({{2, "KEY"}, {1, "LAMP"}, {1, "TORCH"}, {3, "KEY"}}));
  g.put(g.word_at(l.messages),
        g.message_table({{2, "Two."}, {1, "One."}, {1, "Again."}, {255, "Two one."}}));
  g.put(g.word_at(l.objects),
        g.object_table({{2, 1, 1, "Key."}, {1, 1, 9, "Lamp."}, {1, 1, 2, "Torch."}}));
  g.put(g.word_at(l.rooms), g.room_table({{2, 0, {{1, 9}, {2, 2}}, "Cave."},
                                          {1, 0, {{2, 1}}, "Hall."},
                                          {1, 0, {}, "Again."}}));
  return g;
}

// The room table of base_game with one more room, numbered 3, whose length of
// 0xFFFC brings the walk back to it: the rooms after it are never reached.
gac::image room_loop() {
  gac::image g = base_game();
  std::vector<gac::room> list = {{1, 0, {{1, 2}, {2, 9}}, "Hall."}, {3, 0, {{1, 4}}, "Cave."}};
  gac::bytes t = g.room_table(list);
  size_t loop = g.room_table({list[0]}).size() - 2;
  t[loop + 2] = 0xFC;
  t[loop + 3] = 0xFF;
  gac::bytes after = g.room_table({{2, 0, {{2, 1}}, "Cave."}});
  t.resize(t.size() - 2);
  t.insert(t.end(), after.begin(), after.end());
  g.point(g.where().rooms, g.place(t));
  return g;
}

// base_game whose message 3 names tokens past the dictionary's end, which
// lie in whatever the walk meets after it, in each letter case.
gac::image far_tokens() {
  gac::image g = base_game();
  g.packed_messages({{1, g.text("One.")},
                     {3, gac::pack({{0, 1, 12}, {1, 1, 300}, {2, 2, 2047}, {1, 0, 1500}})}});
  return g;
}

// base_game with every word's letters changed in place: each look-up's text
// lies where it did, as long as it was, and reads differently.
gac::image renamed_game() {
  gac::image g = base_game();
  std::vector<std::string> renamed;
  for (const std::string &w : dictionary) renamed.push_back(std::string(w.size(), 'Q'));
  g.dictionary_at(g.word_at(g.where().tokens), renamed);
  return g;
}

// base_game with a room whose exits lead to missing and carried rooms, then
// to more rooms than the listing notes annotations for, and back to the
// first ones once all are noted.
gac::image many_exits() {
  gac::image g = base_game();
  std::vector<gac::exit_to> exits;
  const int first[] = {0x7F00, 0x8000, 0, 0xFFFE, 0x7EFF, 1, 2, 3};
  for (int n : first) exits.push_back({2, n});
  for (int n = 1; n <= 1100; n++) exits.push_back({1, n});
  for (int n : first) exits.push_back({2, n});
  gac::bytes rooms = g.room_table({{1, 0, exits, "Hall."}, {2, 0, {{2, 1}}, "Cave."}});
  g.point(g.where().rooms, g.place(rooms));
  return g;
}

TEST(RememberedLookups, WriteWhatFreshWalksWrite) {
  struct fixture {
    const char *what;
    gac::image game;
  } fixtures[] = {
      {"duplicated and missing numbers", base_game()},
      {"the same on the C64, where no address reads as 0xFF", base_game(gac::machine::c64)},
      {"a room whose length brings the walk back to itself", room_loop()},
      // Below 0x4000 a Spectrum reads 0xFF: room 255 of length 255, whose
      // exits run on up to the unloaded screen's zeros.
      {"a Spectrum room table in unloaded memory",
       base_game().point(gac::layout_of(gac::machine::spectrum).rooms, 0x3F00)},
      // From 0xFFF0 the message chain wraps round into memory that reads 0xFF.
      {"a message table that wraps round into unloaded memory",
       base_game().point(gac::layout_of(gac::machine::spectrum).messages, 0xFFF0)},
      {"a message of tokens past the dictionary's end", far_tokens()},
      {"exits to more rooms than the annotations note", many_exits()},
      {"word and object tables that run on into other tables",
       base_game()
           .point(gac::layout_of(gac::machine::spectrum).objects, 0xA54F)
           .point(gac::layout_of(gac::machine::spectrum).nouns,
                  gac::layout_of(gac::machine::spectrum).messages)},
      {"message and object tables that lap the image", gac::lapping_records().g},
      {"a room table that laps the image in one step", gac::lapping_rooms().g},
      {"an object too short for its fields", gac::short_record(false, 1).g},
      {"a room too short for its fields", gac::short_record(true, 2).g},
      {"a room whose exits run past its record", gac::exits_past_record().g},
  };
  for (const fixture &f : fixtures) {
    three_ways t = look_up(f.game);
    EXPECT_EQ(t.first, t.fresh) << f.what;
    EXPECT_EQ(t.again, t.fresh) << f.what;
  }
}

// Remembering again forgets what was found in the image loaded before.
TEST(RememberedLookups, ForgetTheImageLoadedBefore) {
  gac::load(base_game());
  remember_lookups(true);
  std::string before = gac::capture(true, every_lookup);
  gac::load(other_game());
  remember_lookups(true);
  std::string after = gac::capture(true, every_lookup);
  remember_lookups(false);
  std::string fresh = gac::capture(true, every_lookup);
  EXPECT_EQ(after, fresh);
  EXPECT_NE(fresh, before);
  // The texts written for the look-ups are forgotten too, though the same
  // texts lie at the same places.
  gac::load(renamed_game());
  remember_lookups(true);
  after = gac::capture(true, every_lookup);
  remember_lookups(false);
  EXPECT_EQ(after, gac::capture(true, every_lookup));
  EXPECT_NE(after, before);
}

// The real binary remembers its look-ups: its verbose listing of a damaged
// game is what the sections write with fresh walks.
TEST(RememberedLookups, ProgramListsAsFreshWalksDo) {
  gac::image g = room_loop();
  std::string path = gac::scratch_dir() + "/loop.sna";
  g.write(path);
  gac::load(g);
  remember_lookups(false);
  std::string fresh = gac::capture(true, [] {
    for (void (*section)() : {verbs, nouns, adverbs, hpcs, lcs, lpcs, objects, rooms, messages,
                              graphics, begin, font})
      section();
  });
  gac::outcome o = gac::run_varnox({"-v", path});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, "; Generated by Varnox v0.2\n" + fresh);
}

}  // namespace
