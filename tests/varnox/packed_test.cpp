// The packed-text decoder: text words, letter case, punctuation, wrapping at
// column 79 and the character limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture.h"
#include "game.h"
#include "image/image.h"
#include "varnox/listing.h"

namespace {

using gac::machine;

const std::string br = "\n      ";  // a break: the line ends, the next is indented

std::string dots(int n) { return std::string(static_cast<size_t>(n), '.'); }

// The left operand is taken by value, so appending to it leaves the caller's bytes as they were.
gac::bytes operator+(gac::bytes a, const gac::bytes &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Places packed text in the image and decodes `length` bytes of it.
std::string decode(gac::image &g, const gac::bytes &text, int length, uint16_t limit = 65535) {
  uint16_t a = g.place(text);
  gac::load(g);
  return gac::capture([&] { show_message_len(a, static_cast<uint8_t>(length), limit); });
}
// Decodes the whole of the text. The length is passed on as one byte, so this fits texts of up to
// 255 bytes.
std::string decode(gac::image &g, const gac::bytes &text) {
  return decode(g, text, static_cast<int>(text.size()));
}

TEST(PackedText, DecodesTheWorkedExampleUnderEachLimit) {
  gac::image g(machine::spectrum);
  uint16_t d = g.dictionary({"THE", "CAT"});
  // Each entry is a length byte and then the characters, the last with bit 7 set: E, 0x45, is
  // stored as 0xC5.
  const gac::bytes stored = {0x03, 0x54, 0x48, 0xC5, 0x03, 0x43, 0x41, 0xD4};
  for (size_t i = 0; i < stored.size(); i++)
    ASSERT_EQ(g.at(static_cast<uint16_t>(d + i)), stored[i]) << i;
  gac::bytes text = g.text("The cat.  CAT");
  // Text words are stored low byte first: mode in bits 15-14, punctuation index in bits 13-11,
  // token number or run count in bits 10-0. 0x5001 is mode 1, index 2, token 1, which gives
  // "cat."; 0xC802 is mode 3, index 1, count 2, which gives two spaces.
  ASSERT_EQ(text, (gac::bytes{0x00, 0x08, 0x01, 0x50, 0x02, 0xC8, 0x01, 0x80}));
  uint16_t a = g.place(text);
  gac::load(g);

  struct {
    uint16_t limit;
    const char *written;
  } cases[] = {
      {65535, "The cat.  CAT"},
      {5, "The c..."},
      {13, "The cat.  CAT..."},  // the 13th character uses the limit up
      {14, "The cat.  CAT"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(gac::capture([&] { show_message_len(a, 8, c.limit); }), c.written) << c.limit;
  EXPECT_EQ(gac::capture([&] { show_message(a, 8); }), "The cat.  CAT");
}

TEST(PackedText, EndsAtTheLengthOrAtPunctuationIndexZero) {
  gac::image g(machine::c64);
  g.dictionary({"THE", "CAT"});
  // Where index 0 should end the text, the length of 4 still covers a second word that would write
  // "CAT ", so running on would show. In modes 0 to 2 the token of the ending word is written
  // first; in mode 3 nothing is.
  struct {
    const char *name;
    gac::bytes text;
    int length;
    const char *written;
  } cases[] = {
      {"length 0, not even a limit of 1 used", {}, 0, ""},
      {"the length ends it", gac::pack({{2, 1, 0}, {2, 0, 1}}), 2, "THE "},
      {"index 0 in mode 0", gac::pack({{0, 0, 0}, {2, 1, 1}}), 4, "The"},
      {"index 0 in mode 1", gac::pack({{1, 0, 0}, {2, 1, 1}}), 4, "the"},
      {"index 0 in mode 2", gac::pack({{2, 0, 0}, {2, 1, 1}}), 4, "THE"},
      {"index 0 in mode 3, whatever the count", gac::pack({{3, 0, 5}, {2, 1, 1}}), 4, ""},
      {"a run of count 0 writes nothing", gac::pack({{3, 2, 0}, {2, 0, 1}}), 4, "CAT"},
      // 0xCF02: mode 3, index 1, bits 10-8 all set, count 2
      {"a run ignores bits 10-8", {0x02, 0xCF, 0x01, 0x80}, 4, "  CAT"},
      {"every punctuation character", gac::pack({{3, 1, 1}, {3, 2, 1}, {3, 3, 1}, {3, 4, 1},
                                                  {3, 5, 1}, {3, 6, 1}, {3, 7, 1}}),
       14, " .,-!?:"},
  };
  for (const auto &c : cases) {
    // With no text to read, even a limit of 1 must not bring out the dots.
    uint16_t limit = c.length == 0 ? 1 : 65535;
    EXPECT_EQ(decode(g, c.text, c.length, limit), c.written) << c.name;
  }
}

// Length 255 takes 128 text words, the last one's high byte from the byte
// after the text; the word after that is never read.
TEST(PackedText, Length255ReadsEachOf128WordsOnce) {
  gac::image g(machine::spectrum);
  g.dictionary({"THE", "CAT"});
  gac::bytes text;
  for (int i = 0; i < 127; i++) text = text + gac::pack({{3, 2, 1}});
  // The 128th word is 0x0801, of which length 255 covers only the low byte, 0x01; its high byte,
  // 0x08, lies just past the end. The word after it would write "THE" if it were read.
  text = text + gac::pack({{0, 1, 1}}) + gac::pack({{2, 0, 0}});
  EXPECT_EQ(decode(g, text, 255), dots(73) + br + dots(54) + "Cat ");
}

TEST(PackedText, LowersByBitSixAlone) {
  gac::image g(machine::cpc);
  g.dictionary({"AZ", "R2D2", "[@]", "X", "TAKE", "A1"});
  // Lower case adds 0x20 to a character that has bit 6 set, letter or not: "@", 0x40, becomes
  // 0x60, while the digit 2, 0x32, has the bit clear and stays.
  struct {
    int mode;
    const char *token;
    const char *written;
  } cases[] = {
      {1, "AZ", "az"},  // 0x41 and 0xDA
      {1, "R2D2", "r2d2"},
      {1, "A1", "a1"},  // 0x31 with bit 7 set: only bit 7 goes
      {1, "[@]", "{`}"},
      {0, "[@]", "[`}"},
      {0, "X", "X"},  // the first character stays as stored
      {0, "TAKE", "Take"},
      {2, "TAKE", "TAKE"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(decode(g, gac::pack({{c.mode, 0, g.token(c.token)}})), c.written)
        << c.mode << " " << c.token;
}

TEST(PackedText, TokenNumbersUseAllElevenBits) {
  gac::image g(machine::spectrum);
  // The empty entries take numbers 0 to 2046, so LAST is 2047, or 0x7FF, the highest number that
  // eleven bits hold. Losing the top bit would reach 1023, an empty entry.
  std::vector<std::string> tokens(2047);  // empty entries: a length byte each
  tokens.push_back("LAST");
  g.dictionary(tokens);
  EXPECT_EQ(decode(g, gac::pack({{2, 0, 2047}})), "LAST");
  EXPECT_EQ(decode(g, gac::pack({{0, 1, 2047}, {1, 0, 2047}})), "Last last");
}

TEST(PackedText, WrapsByCharactersAtColumn79) {
  gac::image g(machine::c64);
  g.dictionary({"CAT"});
  // A line starts at column 6, so its 73rd character brings it to column 79 and the break follows
  // at once, even when no text is left. After 71 dots, C and A fill the line and T falls to the
  // next.
  struct {
    const char *name;
    std::string english;
    std::string written;
  } cases[] = {
      {"72 characters", dots(68) + "CAT!", dots(68) + "CAT!"},
      {"the 73rd is the last", dots(69) + "CAT!", dots(69) + "CAT!" + br},
      {"inside a token", dots(71) + "CAT", dots(71) + "CA" + br + "T"},
      {"every 73 characters", dots(146) + "CAT", dots(73) + br + dots(73) + br + "CAT"},
  };
  for (const auto &c : cases) EXPECT_EQ(decode(g, g.text(c.english)), c.written) << c.name;
}

TEST(PackedText, EveryCallStartsAtColumn6) {
  gac::image g(machine::spectrum);
  g.dictionary({"CAT"});
  gac::bytes text = g.text(dots(40));
  uint16_t a = g.place(text);
  gac::load(g);
  // Each call writes 40 dots from one text word. If the column carried over from the first call, a
  // break would follow the 73rd dot.
  EXPECT_EQ(gac::capture([&] {
              show_message(a, 2);
              show_message(a, 2);
            }),
            dots(80));
}

TEST(PackedText, StopsAtTheLimitWithDots) {
  gac::image g(machine::cpc);
  g.dictionary({"CAT"});
  // The dots appear once the count reaches the limit, so 50 characters under a limit of 50 get
  // them and 49 do not. The last case breaks after 73, 146, 219 and 292 characters, which leaves 8
  // of the 300.
  struct {
    int length;
    uint16_t limit;
    std::string written;
  } cases[] = {
      {50, 50, dots(50) + "..."},
      {49, 50, dots(49)},
      {80, 73, dots(73) + br + "..."},  // the break that fell due comes first
      {300, 65535, dots(73) + br + dots(73) + br + dots(73) + br + dots(73) + br + dots(8)},
  };
  for (const auto &c : cases) {
    gac::bytes text = g.text(dots(c.length));
    EXPECT_EQ(decode(g, text, static_cast<int>(text.size()), c.limit), c.written)
        << c.length << "/" << c.limit;
  }
}

}  // namespace
