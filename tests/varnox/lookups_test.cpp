// The verbose annotators and the short look-ups behind them.
#include <gtest/gtest.h>

#include <functional>

#include "capture.h"
#include "world_fixture.h"
#include "varnox/listing.h"

namespace {

// The call is stored unrun, so one row can be captured twice, once in verbose mode and once
// without.
struct annotation_case {
  const char *name;
  std::function<void()> call;
  const char *expected;  // in verbose mode; nothing at all without it
};

TEST(Annotators, WhatEachNumberWrites) {
  world::small_game w;
  // rooms numbered at the edges of the carried range
  w.g.rooms({{1, 3, {}, "You are in a dark hall"},
             {0x7EFF, 0, {}, "A dark garden"},
             {0x7F00, 0, {}, "A small hall"}});
  gac::load(w.g);
  uint16_t nouns = w.nouns;
  // An empty expected string means no annotation at all, while "\t\t; " alone means the number was
  // looked up and had no text. Room 0x7F00 is in the table as "A small hall" yet must read as
  // carried, so the range decides before the table does. Message 0x0102 must not find message 2 by
  // its low byte, whereas word 0x0105 does give word 5, LAMP.
  const annotation_case cases[] = {
      {"room found", [] { v_room(1); }, "\t\t; You are in a dark hall"},
      {"room 0xFFFF", [] { v_room(0xFFFF); }, ""},
      {"room 0", [] { v_room(0); }, "\t\t; <nowhere>"},
      {"room 0x7EFF is looked up", [] { v_room(0x7EFF); }, "\t\t; A dark garden"},
      {"room 0x7F00 is carried", [] { v_room(0x7F00); }, "\t\t; <carried>"},
      {"room 0xFFFE is carried", [] { v_room(0xFFFE); }, "\t\t; <carried>"},
      {"room absent", [] { v_room(2); }, "\t\t; <unknown>"},
      {"object found", [] { v_object(3); }, "\t\t; The cat"},
      {"object 0", [] { v_object(0); }, ""},
      {"object 0xFFFF", [] { v_object(0xFFFF); }, ""},
      {"object absent", [] { v_object(4); }, "\t\t; "},
      {"object above 255", [] { v_object(0x0101); }, "\t\t; "},
      {"message found", [] { v_message(2); }, "\t\t; A small key"},
      {"message 0", [] { v_message(0); }, ""},
      {"message 0xFFFF", [] { v_message(0xFFFF); }, ""},
      {"message absent", [] { v_message(3); }, "\t\t; "},
      {"message above 255", [] { v_message(0x0102); }, "\t\t; "},
      {"word by its low byte", [nouns] { v_word(nouns, 0x0105); }, "\t\t; LAMP"},
      {"word 0xFFFF", [nouns] { v_word(nouns, 0xFFFF); }, ""},
      {"word absent", [nouns] { v_word(nouns, 2); }, "\t\t; "},
  };
  for (const annotation_case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gac::capture(true, c.call), c.expected);
    EXPECT_EQ(gac::capture(false, c.call), "");
  }
}

// At most 40 characters of a room's description, 50 of an object's or a
// message's, then "...".
TEST(ShortLookups, CutAtTheirLimits) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"THE", "CAT"});
  // 63 characters: longer than both limits, but short enough to stay clear of the line break after
  // 73, which would otherwise get into the expected strings.
  const std::string long_text = "The cat the cat the cat the cat the cat the cat the cat the cat";
  g.rooms({{1, 0, {{1, 2}}, long_text}});
  g.objects({{1, 0, 1, long_text}});
  g.messages({{1, long_text}});
  gac::load(g);
  // Each "the cat " is 8 characters, so 40 ends just after a space, while 50 cuts inside a word
  // and leaves "th...": the cut goes by characters and not by words or tokens.
  EXPECT_EQ(gac::capture([] { short_roomdesc(1); }), long_text.substr(0, 40) + "...");
  EXPECT_EQ(gac::capture([] { short_object(1); }), long_text.substr(0, 50) + "...");
  EXPECT_EQ(gac::capture([] { short_message(1); }), long_text.substr(0, 50) + "...");
}

}  // namespace
