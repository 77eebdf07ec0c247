// Texts in GAC's own letter case, and words as stored, through the real
// binary.
#include <gtest/gtest.h>

#include "print.h"

namespace {

using print_test::print_game;
using print_test::section;

TEST(Texts, GacsOwnLetterCase) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"\"YOU", "@HOME", "A1B", "[X]", "123", "THE", "CAT"});
  const struct {
    int mode, token;
    const char *printed;  // where the listing differs, it is noted
  } cases[] = {
      {0, 0, "\"You"},   // the listing: "you (it lowers from the second character)
      {1, 0, "\"you"},
      {2, 0, "\"YOU"},
      {1, 1, "@home"},   // the listing: `home ('@' has bit 6 set but lies below 'A')
      {0, 1, "@Home"},   // the listing: @home
      {0, 2, "A1b"},
      {1, 2, "a1b"},
      {1, 3, "{x}"},     // from 0x41 up every character is lowered, brackets too
      {0, 4, "123"},
  };
  std::vector<gac::packed_message> messages;
  int number = 1;
  for (const auto &c : cases) messages.push_back({number++, gac::pack({{c.mode, 0, c.token}})});
  // modes, punctuation and a run, as in the listing
  messages.push_back({number, gac::pack({{0, 1, 5}, {1, 2, 6}, {3, 1, 2}, {2, 0, 6}})});
  g.packed_messages(messages);
  g.nouns({{1, "@HOME"}, {2, "\"YOU"}});
  gac::outcome o = print_game(g);
  ASSERT_EQ(o.status, 0) << o.err;
  std::string want;
  number = 1;
  for (const auto &c : cases) {
    std::string n = std::to_string(number++);
    want += n + std::string(5 - n.size(), ' ') + c.printed + "\n\n";
  }
  want += "10   The cat.  CAT\n\n";
  EXPECT_EQ(section(o.out, "Messages:"), want);
  EXPECT_EQ(section(o.out, "Nouns:"), "1    @HOME\n\n2    \"YOU\n\n");
}

}  // namespace
