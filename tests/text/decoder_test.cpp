// The packed-text decoder as every program gets it: characters into a sink,
// one at a time, in the letter case the caller asks for.
#include <gtest/gtest.h>

#include <string>

#include "game.h"
#include "loaded.h"
#include "text/text.h"

namespace {

// Takes at most `room` characters, then ends the text.
struct short_sink final : char_sink {
  std::string got;
  size_t room;
  explicit short_sink(size_t n) : room(n) {}
  bool put(uint8_t c) override {
    got += static_cast<char>(c);
    return got.size() < room;
  }
};

// A game whose dictionary holds tokens that tell the two case rules apart.
gac::image case_game() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"\"YOU", "@HOME", "A1B"});
  return g;
}

std::string decoded(const gac::image &g, const gac::bytes &text, letter_case rule) {
  gac::image copy = g;
  uint16_t at = copy.place(text);
  gac::load(copy);
  return text_string(at, static_cast<uint8_t>(text.size()), rule);
}

TEST(Decoder, EachCaseRuleForEachMode) {
  const gac::image g = case_game();
  const struct {
    int mode;
    int token;
    const char *listing, *gac;
  } cases[] = {
      // The listing lowers from the token's second character; GAC from its
      // second letter, so a leading quote keeps the capital.
      {0, 0, "\"you", "\"You"},
      {1, 0, "\"you", "\"you"},
      {2, 0, "\"YOU", "\"YOU"},
      // '@' has bit 6 set but lies below 'A': the listing lowers it to '`',
      // GAC leaves it.
      {1, 1, "`home", "@home"},
      {0, 1, "@home", "@Home"},
      {0, 2, "A1b", "A1b"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.listing);
    gac::bytes text = gac::pack({{c.mode, 0, c.token}});
    EXPECT_EQ(decoded(g, text, letter_case::listing), c.listing);
    EXPECT_EQ(decoded(g, text, letter_case::gac), c.gac);
  }
}

TEST(Decoder, StopsAtOnceWhenTheSinkEndsTheText) {
  gac::image g(gac::machine::c64);
  g.dictionary({"LIGHT", "HOUSE"});
  gac::bytes text = g.text("LIGHT HOUSE!!!");
  uint16_t at = g.place(text);
  gac::load(g);
  EXPECT_EQ(text_string(at, static_cast<uint8_t>(text.size()), letter_case::listing),
            "LIGHT HOUSE!!!");
  for (size_t n : {1u, 5u, 6u, 12u}) {
    short_sink s(n);
    decode_text(at, static_cast<uint8_t>(text.size()), letter_case::listing, s);
    EXPECT_EQ(s.got, std::string("LIGHT HOUSE!!!").substr(0, n));
  }
}

TEST(Decoder, TokenCharactersAsStored) {
  gac::image g(gac::machine::cpc);
  uint16_t dict = g.dictionary({"Lamp", "OIL"});
  gac::load(g);
  EXPECT_EQ(token_string(find_token(1)), "OIL");
  EXPECT_EQ(find_token(0), dict + 1);
  short_sink s(2);
  EXPECT_FALSE(put_token_chars(find_token(1), s));
  EXPECT_EQ(s.got, "OI");
}

}  // namespace
