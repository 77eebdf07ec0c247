// Caret notation: what every program shows on a terminal for the control
// characters a game's text may hold.
#include <gtest/gtest.h>

#include <string>

#include "text/text.h"

namespace {

TEST(CaretNotation, ShowsControlCharactersAsCatDashVDoes) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {std::string(1, '\0'), "^@"},
      {"\x01\x1a", "^A^Z"},
      {"\x1b[2J", "^[[2J"},
      {"\r\n\t", "^M^J^I"},
      {"\x1f\x7f", "^_^?"},
      // Everything from the space to the tilde is shown as it is.
      {" Hello, world! ~^", " Hello, world! ~^"},
  };
  for (const auto &c : cases) EXPECT_EQ(caret_notation(c.text), c.shown) << c.shown;
}

}  // namespace
