// What every program's output does when things go wrong: the first failed
// write ends the run, running out of memory is a message, and a program
// started without its standard streams never writes its messages into its
// output file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "run.h"

namespace {

// A companion whose writer goes on writing as long as it is let, and says so
// on standard error if it ever gets past its writes.
void endless(const companion_output &o) {
  for (int i = 0; i < (1 << 20); i++) fputs("a line of a long printout\n", o.stream);
  fputs("went on after a failed write\n", stderr);
}

int run_endless(const char *output_option) {
  char name[] = "endless";
  char example[] = VARNOX_EXAMPLE_SNA;
  std::string option = output_option;
  std::vector<char *> argv{name, example};
  if (!option.empty()) argv.push_back(option.data());
  argv.push_back(nullptr);
  return run_companion({"endless", "Writes forever.\n", {}, endless, nullptr},
                       static_cast<int>(argv.size() - 1), argv.data());
}

TEST(CompanionOutputDeathTest, TheFirstFailedWriteEndsTheRun) {
  EXPECT_EXIT(run_endless("-o/dev/full"), testing::ExitedWithCode(255),
              "^/dev/full: No space left on device\n$");
  EXPECT_EXIT(
      {
        int full = open("/dev/full", O_WRONLY);
        dup2(full, 1);
        run_endless("");
      },
      testing::ExitedWithCode(255), "^standard output: No space left on device\n$");
}

TEST(CompanionOutputDeathTest, RunningOutOfMemoryIsAMessage) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer's operator new reports a failed allocation itself and
  // ends the run, without the new-handler: the plain build tests this.
  GTEST_SKIP() << "skipped under AddressSanitizer, whose operator new never calls the new-handler";
#endif
  EXPECT_EXIT(
      {
        report_out_of_memory("varnox-map");
        void *p = ::operator new(size_t{1} << 62);
        fprintf(stderr, "allocated %p\n", p);
      },
      testing::ExitedWithCode(255), "^varnox-map: Cannot allocate memory\n$");
}

// Started with a standard descriptor closed, a program's -o file would take
// its number; every program opens /dev/null there first, so its messages go
// nowhere rather than into the output.
TEST(StandardStreams, AClosedStandardErrorNeverBecomesTheOutput) {
  const std::string programs[] = {VARNOX_BIN, VARNOX_PRINT_BIN, VARNOX_MAP_BIN, VARNOX_PLAY_BIN,
                                  VARNOX_EXPLORE_BIN};
  for (const std::string &program : programs) {
    SCOPED_TRACE(program);
    std::string d = gac::scratch_dir();
    std::string out = d + "/out.txt";
    std::string option = "-o" + out;  // the one form every program takes
    gac::outcome refused = gac::run_without(program, {option, d + "/missing.sna"}, {2});
    EXPECT_EQ(refused.status, 255);
    EXPECT_EQ(gac::read_file(out), "");
    // With standard input and output closed too, the output is still the file.
    gac::outcome listed = gac::run_without(program, {option, VARNOX_EXAMPLE_SNA}, {0, 1, 2});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(gac::read_file(out), gac::run_binary(program, {VARNOX_EXAMPLE_SNA}).out);
  }
}

}  // namespace
