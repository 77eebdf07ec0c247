// varnox-map's command line: the snapshot's refusals (the listing's own
// messages), and the -o file, which never destroys the snapshot and reports a
// failed write. (Its options, as every companion's, are tested in tests/cli.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "games.h"
#include "map_runs.h"

namespace {

using args = std::vector<std::string>;
using map_test::run_map;

std::string example() { return map_test::example_path("skerry.sna"); }

std::string example_map() { return run_map({example()}).out; }

TEST(MapCommandLine, PathsAfterDashDashAndTheAttachedOutputName) {
  std::string d = gac::scratch_dir();
  std::string dashed = d + "/-game.sna";
  ASSERT_EQ(link(example().c_str(), dashed.c_str()), 0);
  EXPECT_EQ(run_map({"--", dashed}).out, example_map());
  gac::outcome o = run_map({"-o" + d + "/map.dot", example()});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(gac::read_file(d + "/map.dot"), example_map());
}

// Each snapshot varnox refuses, varnox-map refuses with the same message and
// status.
TEST(MapCommandLine, RefusesWhatTheListingRefuses) {
  std::string d = gac::scratch_dir();
  gac::bytes sna = map_test::odd_game().snapshot();
  auto write = [&](const std::string &name, gac::bytes b) {
    std::string path = d + "/" + name;
    gac::image(gac::machine::spectrum).write(path, b);
    return path;
  };
  gac::bytes not_gac = sna;
  not_gac[27 + 0xA1E5 - 0x4000 + 1] = '!';  // the punctuation table's space
  const std::string refused[] = {
      d + "/missing.sna",
      write("short.sna", gac::bytes(sna.begin(), sna.begin() + 19)),
      write("cut.sna", gac::bytes(sna.begin(), sna.end() - 1)),
      write("notgac.sna", not_gac),
      d,
  };
  for (const std::string &path : refused) {
    SCOPED_TRACE(path);
    gac::outcome listing = gac::run_varnox({path});
    gac::outcome map = run_map({path});
    EXPECT_EQ(map.status, 255);
    EXPECT_EQ(map.out, "");
    EXPECT_FALSE(map.err.empty());
    EXPECT_EQ(map.err, listing.err);
    EXPECT_EQ(map.status, listing.status);
  }
}

TEST(MapOutputFile, NeverTheSnapshotItself) {
  std::string d = gac::scratch_dir();
  std::string sna = d + "/game.sna", alias = d + "/alias.sna";
  map_test::odd_game().write(sna);
  ASSERT_EQ(link(sna.c_str(), alias.c_str()), 0);
  std::string before = gac::read_file(sna);
  const struct {
    args a;
    std::string named;  // the -o name that the message gives
  } cases[] = {
      {{"-o", sna, sna}, sna},
      {{sna, "-o", sna}, sna},
      {{"-o" + alias, sna}, alias},  // a hard link is the same file
      {{"-o", d + "/other.dot", "-o", sna, sna}, sna},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.a));
    gac::outcome o = run_map(c.a);
    EXPECT_EQ(o.status, 255);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, c.named + ": Not overwritten: it is the snapshot being listed.\n");
    EXPECT_EQ(gac::read_file(sna), before);
  }
}

TEST(MapOutputFile, EmptiedOnlyOnceTheCommandLineIsGood) {
  std::string d = gac::scratch_dir();
  std::string first = d + "/first.dot", second = d + "/second.dot";
  FILE *f = fopen(first.c_str(), "w");
  fputs("notes that must survive a bad option\n", f);
  fclose(f);
  gac::outcome bad = run_map({"-o", first, "-x", example()});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(gac::read_file(first), "notes that must survive a bad option\n");
  // Two -o files: both emptied, the map in the last.
  gac::outcome two = run_map({"-o", first, "-o", second, example()});
  EXPECT_EQ(two.status, 0);
  EXPECT_EQ(two.err, "");
  EXPECT_EQ(gac::read_file(first), "");
  EXPECT_EQ(gac::read_file(second), example_map());
}

TEST(MapOutputFile, FailuresToOpenOrWriteAreReported) {
  std::string d = gac::scratch_dir();
  gac::outcome full = run_map({"-o", "/dev/full", example()});
  EXPECT_EQ(full.status, 255);
  EXPECT_EQ(full.err, "/dev/full: No space left on device\n");
  gac::outcome dir = run_map({"-o", d, example()});
  EXPECT_EQ(dir.status, 255);
  EXPECT_EQ(dir.err, d + ": Is a directory\n");
}

}  // namespace
