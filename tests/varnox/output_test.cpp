// The listing's output: the first write that fails ends the run, with the
// file's name and the system's description, not after the rest of the
// listing has been made for nothing.
#include <gtest/gtest.h>

#include <cstdio>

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

}  // namespace
