// The pictures in the explorer's page: each room's picture the very PNG
// that varnox-draw writes, the sheet likewise, each picture's entry with its
// rooms and calls, and a room whose picture the table lacks.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "explore.h"

namespace {

using explore_test::element;
using explore_test::explore_game;
using explore_test::run_explore;

std::string unbase64(const std::string &text) {
  static const std::string digits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  uint32_t v = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    v = v << 6 | static_cast<uint32_t>(digits.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>(v >> bits & 0xFF);
    }
  }
  return out;
}

// The PNG of the first data URI after `from` in the page.
std::string embedded_png(const std::string &page, size_t from) {
  const std::string uri = "src=\"data:image/png;base64,";
  size_t at = page.find(uri, from);
  if (at == std::string::npos) return "";
  at += uri.size();
  return unbase64(page.substr(at, page.find('"', at) - at));
}

TEST(ExplorePictures, TheExamplesPicturesAreVarnoxDrawsOwn) {
  for (const char *snapshot : {"skerry.sna", "skerry-cpc.sna", "skerry.vsf"}) {
    std::string sna = std::string(VARNOX_EXAMPLE_DIR) + "/" + snapshot;
    gac::outcome o = run_explore({sna});
    ASSERT_EQ(o.status, 0) << snapshot;
    for (int room = 1; room <= 9; room++) {
      std::string id = "room-" + std::to_string(room), n = std::to_string(room);
      std::string entry = element(o.out, "article", id);
      EXPECT_NE(entry.find("<dt>Picture</dt><dd><a href=\"#picture-" + n + "\">" + n +
                           "</a><br><img class=\"picture\" src=\"data:image/png;base64,"),
                std::string::npos)
          << snapshot << " " << id;
      EXPECT_EQ(embedded_png(o.out, o.out.find("id=\"" + id + "\"")),
                gac::run_binary(VARNOX_DRAW_BIN, {sna, n}).out)
          << snapshot << " " << id;
    }
    EXPECT_EQ(embedded_png(o.out, o.out.find("id=\"section-pictures\"")),
              gac::run_binary(VARNOX_DRAW_BIN, {"--sheet", sna}).out)
        << snapshot;
  }
}

TEST(ExplorePictures, EachPicturesEntryNamesItsRoomsAndCalls) {
  gac::outcome o = run_explore({VARNOX_EXAMPLE_SNA});
  for (int n = 1; n <= 12; n++)
    EXPECT_NE(o.out.find("<article class=\"entry\" id=\"picture-" + std::to_string(n) + "\">"),
              std::string::npos)
        << n;
  EXPECT_EQ(element(o.out, "article", "picture-10"),
            "<article class=\"entry\" id=\"picture-10\">\n"
            "<h3><a href=\"#picture-10\">Picture 10</a></h3>\n<dl>\n"
            "<dt>Rooms</dt><dd>none</dd>\n<dt>Calls</dt><dd>none</dd>\n"
            "<dt>Called by</dt><dd><a href=\"#picture-1\">1</a>, <a href=\"#picture-2\">2</a>, "
            "<a href=\"#picture-6\">6</a></dd>\n</dl>\n</article>");
  std::string two = element(o.out, "article", "picture-2");
  EXPECT_NE(two.find("<dt>Rooms</dt><dd>room <a href=\"#room-2\""), std::string::npos);
  EXPECT_NE(two.find("<dt>Calls</dt><dd><a href=\"#picture-10\">10</a>, "
                     "<a href=\"#picture-11\">11</a></dd>"),
            std::string::npos);
}

// A room whose picture the table lacks shows its number alone; a picture
// CALLed but missing is a number too; a game without pictures says so.
TEST(ExplorePictures, NumbersThePictureTableLacks) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"A"});
  g.rooms({{1, 7, {}, "A"}, {2, 1, {}, "A"}});
  g.pictures({{1, "CALL 9 PLOT 1 1", {}}});
  g.start_room(1);
  gac::outcome o = explore_game(g);
  ASSERT_EQ(o.status, 0);
  EXPECT_NE(element(o.out, "article", "room-1").find("<dt>Picture</dt><dd>7</dd>"),
            std::string::npos);
  EXPECT_NE(element(o.out, "article", "picture-1").find("<dt>Calls</dt><dd>9</dd>"),
            std::string::npos);

  gac::image bare(gac::machine::spectrum);
  bare.dictionary({"A"});
  bare.rooms({{1, 0, {}, "A"}});
  bare.start_room(1);
  gac::outcome none = explore_game(bare);
  EXPECT_NE(none.out.find("<p>The game has no pictures.</p>"), std::string::npos);
  EXPECT_EQ(none.out.find("<img"), std::string::npos);
}

// A damaged game's rooms may name thousands of pictures: the page draws the
// first 128 different ones that rooms show, and numbers the rest; the
// sheet still holds them all.
TEST(ExplorePictures, ThePageDrawsAtMost128OfTheRoomsPictures) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"A"});
  std::vector<gac::room> rooms;
  std::vector<gac::picture> pictures;
  for (int n = 1; n <= 130; n++) {
    rooms.push_back({n, n, {}, "A"});
    pictures.push_back({n, "PLOT " + std::to_string(n % 128) + " 1", {}});
  }
  rooms.push_back({131, 1, {}, "A"});  // a picture already drawn is shown again
  g.rooms(rooms);
  g.pictures(pictures);
  g.start_room(1);
  gac::outcome o = explore_game(g);
  ASSERT_EQ(o.status, 0);
  size_t shown = 0;
  for (size_t at = o.out.find("<img class=\"picture\""); at != std::string::npos;
       at = o.out.find("<img class=\"picture\"", at + 1))
    shown++;
  EXPECT_EQ(shown, 129u);
  EXPECT_NE(element(o.out, "article", "room-129").find("<dt>Picture</dt><dd><a href=\"#picture-129\">129</a></dd>"),
            std::string::npos);
  EXPECT_NE(element(o.out, "article", "room-131").find("<img class=\"picture\""), std::string::npos);
  EXPECT_EQ(o.err, "");
}

// Past the sheet's 256 pictures, a room's picture is drawn for its entry
// alone; the one the sheet holds too is drawn from the sheet's pixels. Both
// are the very PNGs varnox-draw writes.
TEST(ExplorePictures, ARoomsPictureOffTheSheetIsDrawnAlone) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"A"});
  std::vector<gac::picture> pictures;
  for (int n = 1; n <= 258; n++)
    pictures.push_back({n, "PLOT " + std::to_string(n % 128) + " 7", {}});
  g.rooms({{1, 258, {}, "A"}, {2, 3, {}, "A"}});
  g.pictures(pictures);
  g.start_room(1);
  std::string path = gac::scratch_dir() + "/game.sna";
  g.write(path);
  gac::outcome o = run_explore({path});
  ASSERT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("<figcaption>The first 256 of the game's 258 pictures.</figcaption>"),
            std::string::npos);
  const std::pair<std::string, std::string> room_pictures[] = {{"1", "258"}, {"2", "3"}};
  for (const auto &[room, picture] : room_pictures)
    EXPECT_EQ(embedded_png(o.out, o.out.find("id=\"room-" + room + "\"")),
              gac::run_binary(VARNOX_DRAW_BIN, {path, picture}).out)
        << "room " << room;
}

}  // namespace
