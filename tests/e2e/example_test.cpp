// The bundled example, Skerry Light, listed by the real binary for each
// machine, plain and verbose, and compared byte for byte with the listings in
// tests/e2e/golden. Those files were checked by hand against
// examples/skerry.gac; after a change to the example or to a listing, write
// the new listing with `build/varnox [-v] build/examples/<snapshot>`, read
// the difference line by line, and commit it only once it is right. And one
// rule of GAC's engine that the example's local conditions must keep.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "run.h"

namespace {

struct golden_case {
  const char *name;
  const char *snapshot;  // in the build's examples directory
  bool verbose;
  const char *golden;  // in tests/e2e/golden
};

const golden_case golden_cases[] = {
    {"Spectrum", "skerry.sna", false, "skerry-zx.txt"},
    {"SpectrumVerbose", "skerry.sna", true, "skerry-zx-v.txt"},
    {"Cpc", "skerry-cpc.sna", false, "skerry-cpc.txt"},
    {"CpcVerbose", "skerry-cpc.sna", true, "skerry-cpc-v.txt"},
    {"C64", "skerry.vsf", false, "skerry-c64.txt"},
    {"C64Verbose", "skerry.vsf", true, "skerry-c64-v.txt"},
};

void PrintTo(const golden_case &c, std::ostream *os) { *os << c.golden; }

// Where two listings first part, line by line, for a readable failure.
std::string first_difference(const std::string &want, const std::string &got) {
  std::istringstream a(want), b(got);
  std::string la, lb;
  for (int line = 1;; line++) {
    bool more_a = static_cast<bool>(std::getline(a, la));
    bool more_b = static_cast<bool>(std::getline(b, lb));
    if (!more_a && !more_b) return "the listings differ only in their final line end";
    if (!more_a || !more_b || la != lb)
      return "line " + std::to_string(line) + ":\n  golden: " + (more_a ? la : "<end>") +
             "\n  listed: " + (more_b ? lb : "<end>");
  }
}

class ExampleListing : public testing::TestWithParam<golden_case> {};

TEST_P(ExampleListing, MatchesGolden) {
  const golden_case &c = GetParam();
  std::vector<std::string> args;
  if (c.verbose) args.push_back("-v");
  args.push_back(std::string(VARNOX_EXAMPLE_DIR) + "/" + c.snapshot);
  gac::outcome o = gac::run_varnox(args);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  std::string want =
      gac::read_file(std::string(VARNOX_SOURCE_DIR) + "/tests/e2e/golden/" + c.golden);
  ASSERT_FALSE(want.empty()) << "missing golden listing " << c.golden;
  EXPECT_TRUE(o.out == want) << first_difference(want, o.out);
}

INSTANTIATE_TEST_SUITE_P(EachMachine, ExampleListing, testing::ValuesIn(golden_cases),
                         [](const testing::TestParamInfo<golden_case> &i) {
                           return std::string(i.param.name);
                         });

// GAC's engine finds a room's local block by walking the local table, and that
// walk takes a PUSH whose low byte is 0 for the end of a block: such a PUSH in
// any block would leave later rooms with no block, or another's.
TEST(ExampleLocalConditions, NoBlockPushesAValueWithALowByteOf0) {
  std::vector<std::string> args = gac::skip_all_but("c");
  args.push_back(std::string(VARNOX_EXAMPLE_DIR) + "/skerry.sna");
  gac::outcome o = gac::run_varnox(args);
  ASSERT_EQ(o.status, 0);
  std::istringstream lines(o.out);
  int pushes = 0;
  for (std::string line; std::getline(lines, line);) {
    size_t at = line.find("PUSH\t");
    if (at == std::string::npos) continue;
    pushes++;
    EXPECT_NE(std::stoi(line.substr(at + 5)) % 256, 0) << line;
  }
  EXPECT_GT(pushes, 0);
}

}  // namespace
