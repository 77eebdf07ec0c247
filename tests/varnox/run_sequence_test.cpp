// Where the pictures and the font stand in the listing: the pictures between
// the messages and the starting room, the font last of all.
#include <gtest/gtest.h>

#include "picture_listing.h"

namespace {

using gac::machine;
using namespace pictures_test;

TEST(PicturesRun, GraphicsBetweenMessagesAndBeginFontLast) {
  gac::image g(machine::spectrum);
  g.dictionary({"HELLO"});
  uint16_t message = g.messages({{1, "Hello."}});
  uint16_t picture = g.pictures({{1, "BORDER 1", {}}});
  g.start_room(3).chars(0xEF00);
  gac::outcome o = list_sections(g, "mgbf");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  char message_line[64];
  snprintf(message_line, sizeof message_line, "%04x: Message 1 (length 2):\n", message);
  EXPECT_EQ(o.out, header + message_line + "      Hello.\n" + record_line(picture, 1, 7) +
                       "      1 instructions:\n      BORDER\t1\n" +
                       "\na54d: First room is 3.\n\n" +
                       font_section(0xF000, [](int, int) { return uint8_t{0}; }));
}

}  // namespace
