// varnox-print's -o files, and snapshots it must refuse or damaged games it
// must still print, all through the real binary. (Its options, as every
// companion's, are tested in tests/cli.)
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "print.h"

namespace {

using print_test::print_game;
using print_test::run_print;
using print_test::section;

std::string example() { return VARNOX_EXAMPLE_SNA; }

void write_file(const std::string &path, const std::string &text) {
  std::ofstream(path, std::ios::binary) << text;
}

// "--" ends the options: what follows is the snapshot's path.
TEST(PrintCommandLine, DoubleDashEndsTheOptions) {
  gac::outcome o = run_print({"--", "--version"});
  EXPECT_EQ(o.status, 255);
  EXPECT_EQ(o.err, "--version: No such file or directory\n");
}

// The snapshot is read and checked as varnox does it: the same messages and
// status for every file it refuses.
TEST(PrintCommandLine, RefusesEverySnapshotVarnoxRefuses) {
  std::string dir = gac::scratch_dir();
  write_file(dir + "/tiny.sna", "MV - SNA");
  write_file(dir + "/short.sna", std::string(30000, '\x01'));
  write_file(dir + "/blank.sna", std::string(49179, '\0'));
  gac::bytes vice = gac::vice_file({});
  vice.resize(200);
  gac::image(gac::machine::c64).write(dir + "/header.vsf", vice);
  write_file(dir + "/junk.z80", std::string(40, '\x07'));
  for (const char *name :
       {"missing.sna", "tiny.sna", "short.sna", "blank.sna", "header.vsf", "junk.z80"}) {
    SCOPED_TRACE(name);
    std::string path = dir + "/" + name;
    gac::outcome listed = gac::run_varnox({path});
    gac::outcome printed = run_print({path});
    EXPECT_EQ(printed.status, 255);
    EXPECT_EQ(printed.out, "");
    EXPECT_NE(printed.err, "");
    EXPECT_EQ(printed.err, listed.err);
    EXPECT_EQ(printed.status, listed.status);
  }
}

TEST(PrintOutputFile, NeverOverwritesTheSnapshot) {
  std::string dir = gac::scratch_dir();
  std::string snapshot = dir + "/game.sna", hard_link = dir + "/link.sna";
  gac::run_binary(GACASM_BIN, {"spectrum", std::string(VARNOX_SOURCE_DIR) + "/examples/skerry.gac",
                               snapshot});
  ASSERT_EQ(link(snapshot.c_str(), hard_link.c_str()), 0);
  std::string before = gac::read_file(snapshot), other = dir + "/other.txt";
  write_file(other, "my notes\n");
  const struct {
    std::vector<std::string> args;
    std::string named;
  } cases[] = {
      {{"-o", snapshot, snapshot}, snapshot},
      {{snapshot, "-o", snapshot}, snapshot},
      {{"-o", hard_link, snapshot}, hard_link},
      {{"-o", other, "-o", snapshot, snapshot}, snapshot},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    gac::outcome o = run_print(c.args);
    EXPECT_EQ(o.status, 255);
    EXPECT_EQ(o.err, c.named + ": Not overwritten: it is the snapshot being listed.\n");
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(gac::read_file(snapshot), before);
    EXPECT_EQ(gac::read_file(other), "my notes\n");  // every file as it was
  }
}

TEST(PrintOutputFile, OnlyACommandLineThatIsReadInFullEmptiesTheFile) {
  std::string dir = gac::scratch_dir();
  std::string kept = dir + "/notes.txt", created = dir + "/new.txt";
  write_file(kept, "my notes\n");
  gac::outcome o = run_print({"-o", kept, "-o", created, "-x", example()});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(gac::read_file(kept), "my notes\n");
  EXPECT_TRUE(gac::file_exists(created));
  EXPECT_EQ(gac::read_file(created), "");
}

TEST(PrintOutputFile, TwoFilesAreBothEmptiedAndTheLastGetsThePrintout) {
  std::string dir = gac::scratch_dir();
  std::string first = dir + "/first.txt", last = dir + "/last.txt";
  std::string printout = run_print({example()}).out;
  write_file(first, "old");
  write_file(last, printout + printout);  // longer than what replaces it
  gac::outcome o = run_print({"-o", first, example(), "-o", last});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(gac::read_file(first), "");
  EXPECT_EQ(gac::read_file(last), printout);
}

TEST(PrintOutputFile, FailuresAreReportedAsVarnoxReportsThem) {
  std::string dir = gac::scratch_dir();
  gac::outcome unopened = run_print({"-o", dir, example()});
  EXPECT_EQ(unopened.status, 255);
  EXPECT_EQ(unopened.err, dir + ": Is a directory\n");
  gac::outcome full_file = run_print({"-o", "/dev/full", example()});
  EXPECT_EQ(full_file.status, 255);
  EXPECT_EQ(full_file.err, "/dev/full: No space left on device\n");
  gac::outcome full_out = run_print({example()}, "/dev/full");
  EXPECT_EQ(full_out.status, 255);
  EXPECT_EQ(full_out.err, "standard output: No space left on device\n");
  EXPECT_EQ(gac::run_varnox({example()}, "/dev/full").err, full_out.err);
}

// On the C64, whose whole memory is loaded, 256 message records of 256 bytes
// chain round the image back to the first (each text but the first ends at
// once: its first word is a run with punctuation 0); a room's length brings
// the room walk back to that room. Both walks stop where they come back.
TEST(PrintDamaged, WalksThatComeBackStopThere) {
  gac::image g(gac::machine::c64);
  g.dictionary({"FOG"});
  for (unsigned k = 0; k < 256; k++)
    g.put(static_cast<uint16_t>(k * 256 + 0x80), {static_cast<uint8_t>(1 + k % 2), 0xFE, 0x00, 0xC0});
  g.put(0x0082, g.text("Fog"));
  g.point(g.where().messages, 0x0080);
  uint16_t room = g.place({1, 0, 0xFC, 0xFF, 7, 0, 1, 1, 0, 0, 0x00, 0xC0});
  g.point(g.where().rooms, room);
  gac::outcome o = print_game(g);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  std::string messages = "1    Fog\n\n";
  for (unsigned k = 1; k < 256; k++) messages += (k % 2 ? "2    \n\n" : "1    \n\n");
  EXPECT_EQ(section(o.out, "Messages:"), messages);
  // the exit's direction 1 has no verb; the description's length is
  // (0xfffc - 3 - 3) mod 256 = 246, of which the 0 ends the text at once
  EXPECT_EQ(section(o.out, "Room descriptions:"),
            "No.  Description\nPicture,Connections\n1    \n\n7    1 1 \n\n");
}

}  // namespace
