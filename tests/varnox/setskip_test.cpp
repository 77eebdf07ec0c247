// -s<letter>: which section each letter skips.
#include <gtest/gtest.h>

#include <cctype>

#include "varnox/options.h"
#include "varnox/varnox.h"

namespace {

// The twelve skip flags are globals that outlive a test, gathered here so they can be cleared and
// summed together.
int *const flags[] = {&skipadverbs, &skipbeg,   &skiplcs,  &skipfont, &skipgfx,  &skiphpcs,
                      &skiplpcs,    &skipmsgs,  &skipnouns, &skipobjs, &skiprooms, &skipverbs};

TEST(SetSkip, EachLetterInEitherCaseSetsItsOwnFlagAlone) {
  const struct {
    char letter;
    const int *flag;
  } cases[] = {{'a', &skipadverbs}, {'b', &skipbeg},  {'c', &skiplcs},   {'f', &skipfont},
               {'g', &skipgfx},     {'h', &skiphpcs}, {'l', &skiplpcs},  {'m', &skipmsgs},
               {'n', &skipnouns},   {'o', &skipobjs}, {'r', &skiprooms}, {'v', &skipverbs}};
  for (const auto &c : cases) {
    for (char letter : {c.letter, static_cast<char>(toupper(c.letter))}) {
      SCOPED_TRACE(letter);
      // Without this, 'A' would find the flag 'a' had just set and pass even if it did nothing.
      for (int *f : flags) *f = 0;
      setskip("varnox", letter);
      int set = 0;
      // With the letter's own flag at 1, a sum of 1 shows the other eleven stayed 0.
      for (int *f : flags) set += *f;
      EXPECT_EQ(*c.flag, 1);
      EXPECT_EQ(set, 1);
    }
  }
  // The last case, 'V', leaves skipverbs at 1.
  for (int *f : flags) *f = 0;
}

TEST(SetSkipDeathTest, AnyOtherCharacterShowsTheUsage) {
  for (char c : {'\0', 'd', 'x', 'S', '-', '1'}) {
    SCOPED_TRACE(static_cast<int>(c));
    // The call runs in a child process, so its exit doesn't end the tests; the pattern is matched
    // against stderr.
    EXPECT_EXIT(setskip("varnox", c), testing::ExitedWithCode(255), "^Syntax: varnox ");
  }
}

}  // namespace
