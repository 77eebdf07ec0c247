// The page's bounds, on an image no snapshot loads: a section that runs past
// its bound is cut there and says so, and the page stays whole and under
// 64 MB.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "explore.h"
#include "image/image.h"
#include "varnox-explore/page.h"
#include "world/world.h"

namespace {

std::string page_of_image() {
  remember_lookups(true);
  char *text = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&text, &size);
  write_page({out, "dir/game.vsf"});
  fclose(out);
  std::string page(text, size);
  free(text);
  remember_lookups(false);
  return page;
}

size_t count(const std::string &page, const std::string &s) {
  size_t n = 0;
  for (size_t at = page.find(s); at != std::string::npos; at = page.find(s, at + 1)) n++;
  return n;
}

void point(uint16_t cell, uint16_t table) {
  sysram[cell] = static_cast<uint8_t>(table);
  sysram[cell + 1] = static_cast<uint8_t>(table >> 8);
}

// Byte 0x15 everywhere else: every token runs on through the image, so that
// every text runs to 65,535 characters (each written as "^U"). The room
// table (at 0x8000), the object table (0xA000) and the message table (0xB000) hold
// 120 records each, numbered from 1, each with a text of two bytes (no byte
// of them has bit 7, which would end a token).
TEST(ExploreBounds, ACutSectionSaysSoAndThePageStaysWhole) {
  memset(sysram, 0x15, sizeof sysram);
  pfa = &C64;
  point(C64.rooms_ptr, 0x8000);
  point(C64.objects_ptr, 0xA000);
  point(C64.messages_ptr, 0xB000);
  for (int k = 0; k < 120; k++) {
    uint8_t *room = &sysram[0x8000 + 9 * k], *object = &sysram[0xA000 + 7 * k],
            *message = &sysram[0xB000 + 4 * k];
    room[0] = static_cast<uint8_t>(k + 1), room[1] = 0, room[2] = 5, room[3] = 0;
    room[6] = 0;  // no exits
    object[0] = static_cast<uint8_t>(k + 1), object[1] = 5;
    message[0] = static_cast<uint8_t>(k + 1), message[1] = 2;
  }
  testing::internal::CaptureStderr();
  std::string page = page_of_image();
  std::string err = testing::internal::GetCapturedStderr();
  const std::string reason = " cut short: the game's tables run on past what its memory can hold.\n";
  EXPECT_EQ(err, "dir/game.vsf: Rooms" + reason + "dir/game.vsf: Objects" + reason +
                     "dir/game.vsf: Messages" + reason + "dir/game.vsf: Vocabulary" + reason);
  EXPECT_LT(page.size(), size_t{64} << 20);
  EXPECT_EQ(count(page, "<p class=\"cut\" role=\"note\">"), 4u);
  // Every element a cut section opened is closed.
  for (const char *tag : {"a", "article", "section", "dl", "ul", "ol", "li", "code", "p", "svg"}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(count(page, "<" + std::string(tag) + " ") + count(page, "<" + std::string(tag) + ">"),
              count(page, "</" + std::string(tag) + ">"));
  }
  EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
  // Every link has its target, once, though its entry was cut: the rooms
  // that the map and the conditions link to, and the words that the exits
  // and the conditions name (a fuzz finding: links to the verbs that a cut
  // vocabulary left out led nowhere).
  std::multiset<std::string> ids = explore_test::values(page, " id=\"");
  for (const std::string &id : ids) EXPECT_EQ(ids.count(id), 1u) << id;
  std::multiset<std::string> targets = explore_test::values(page, "href=\"#");
  for (const std::string &target : std::set<std::string>(targets.begin(), targets.end()))
    EXPECT_EQ(ids.count(target), 1u) << target;
  EXPECT_NE(page.find("<li id=\"room-120\">room 120</li>"), std::string::npos);
  // Each cut section ends within one piece past its bound.
  for (const char *name : {"rooms", "objects", "messages"}) {
    SCOPED_TRACE(name);
    size_t from = page.find("<section id=\"section-" + std::string(name) + "\">");
    size_t to = page.find("<p class=\"cut\"", from);
    ASSERT_NE(to, std::string::npos);
    EXPECT_GT(to - from, static_cast<size_t>(section_bound));
    EXPECT_LT(to - from, static_cast<size_t>(section_bound) + 6 * 65536 + 4096);
  }
}

}  // namespace
