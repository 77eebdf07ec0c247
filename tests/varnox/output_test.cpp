// The listing's output: the first write that fails ends the run, with the
// file's name and the system's description, not after the rest of the
// listing has been made for nothing; a section is cut past its bound.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "capture.h"
#include "image/image.h"

#include "varnox/options.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

namespace {

void list_forever() {
  for (size_t i = 0; i < 4 * listing_capacity; i++) put_char('x');
  fputs("went on after a failed write\n", stderr);
  flush_listing();
}

TEST(ListingOutputDeathTest, TheFirstFailedWriteEndsTheRun) {
  EXPECT_EXIT(
      {
        outfile = fopen("/dev/full", "w");
        setvbuf(outfile, nullptr, _IONBF, 0);  // as the run sets it
        outname = "listing.txt";
        list_forever();
      },
      testing::ExitedWithCode(255), "^listing.txt: No space left on device\n$");
  EXPECT_EXIT(
      {
        outfile = fopen("/dev/full", "w");
        setvbuf(outfile, nullptr, _IONBF, 0);
        outname = nullptr;
        list_forever();
      },
      testing::ExitedWithCode(255), "^standard output: No space left on device\n$");
}

// A section of `size` bytes of letters, in pieces of `piece` bytes (those
// longer than the buffer go straight to the stream), after `before` bytes of
// an earlier section still in the buffer.
struct letters {
  static inline size_t size, piece;
  static inline bool ended;
  static void list() {
    ended = false;
    for (size_t at = 0; at < size; at += piece) {
      std::string s;
      for (size_t i = at; i < std::min(size, at + piece); i++) s += static_cast<char>('a' + i % 26);
      put_bytes(s.data(), s.size());
    }
    ended = true;
  }
  static std::string first(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; i++) s += static_cast<char>('a' + i % 26);
    return s;
  }
};

// A section that writes its bound exactly is whole; one byte more and it
// ends at the bound with "..." and a line end, whether the bound falls in
// what the buffer still holds at the end, in a write of the full buffer or
// in a piece written straight out; bytes of the section before do not count
// towards it, and a section far past its bound is stopped, not run to its
// end.
TEST(ListingBound, ASectionIsCutOnlyPastItsBound) {
  const size_t bound = section_bound;
  const struct {
    size_t size, piece, before;
    bool ends;  // the section runs to its end
  } cases[] = {
      {bound, 1, 0, true},          {bound + 1, 1, 0, true},         {bound, 1, 7, true},
      {bound + 1, 1, 7, true},      {2 * bound, 1, 0, false},        {bound, 300000, 3, true},
      {bound + 1, 300000, 3, false}, {bound + 300000, 300000, 0, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes in pieces of " + std::to_string(c.piece) +
                 " after " + std::to_string(c.before));
    letters::size = c.size;
    letters::piece = c.piece;
    bool cut = false;
    std::string out = gac::capture([&] {
      put_bytes("prelude", c.before);
      cut = list_bounded(letters::list);
    });
    bool past = c.size > bound;
    EXPECT_EQ(cut, past);
    EXPECT_EQ(letters::ended, c.ends);
    ASSERT_EQ(out.size(), c.before + std::min(c.size, bound) + (past ? 4 : 0));
    EXPECT_EQ(out.substr(0, c.before), std::string("prelude", c.before));
    size_t kept = std::min(c.size, bound);
    EXPECT_TRUE(out.compare(c.before, kept, letters::first(kept)) == 0);
    if (past) {
      EXPECT_EQ(out.substr(out.size() - 4), "...\n");
    }
  }
  // The section after a cut one has its own bound.
  letters::size = 10;
  letters::piece = 1;
  EXPECT_EQ(gac::capture([] { EXPECT_FALSE(list_bounded(letters::list)); }), letters::first(10));
}

}  // namespace
