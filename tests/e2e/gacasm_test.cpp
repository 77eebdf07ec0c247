// The example assembler refuses a source it cannot turn into a faithful
// snapshot, names the line at fault, and leaves no snapshot behind for the
// build to list.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "run.h"

namespace {

struct bad_source {
  const char *machine;
  std::string source;
  const char *where;  // the line named, as ":N: "
  const char *says;
};

const char *const palettes =
    "  cpc: palette 00 01 02 03 04 05 06 07\n"
    "  c64: palette 00 01 02 03 04\n";

TEST(Gacasm, RefusesFaultySources) {
  const std::string picture_head = std::string("picture 1\n") + palettes;
  const bad_source cases[] = {
      // a word no case of a stored capital token writes
      {"spectrum", "verb 1 GO\nmessage 1\n  Ask McKay.\n", ":2: ", "no case mode writes McKay"},
      {"spectrum", "high\n  PUSH 1 MESS\n  END\nlow\n  PUSH 2 FROB END\n", ":4: ",
       "no such operation: FROB"},
      // the CPC and C64 have inks 0 to 3 only; INK 4 would assemble as opcode 16
      {"cpc", picture_head + "  INK 4\n", ":4: ", "INK on the CPC and C64 out of range"},
      {"c64", "picture 1\n  c64: palette 00 01 02\n", ":2: ", "a palette here takes 5 bytes"},
      {"cpc", "picture 1\n  LINE 0 0 9 9\n", ":1: ", "picture has no palette for the cpc"},
      {"spectrum", picture_head + "  HFLIP\n", ":4: ", "no such drawing instruction: HFLIP"},
      {"spectrum", "font\n" "  ........\n", ":1: ", "bands must have 8 rows"},
      {"spectrum", "object 1 weight 1 in 3\n", ":1: ", "a text is missing"},
      {"spectrum", "room 1 picture 1 NORTH\n  A room.\n", ":1: ", "expected: room N picture P"},
      {"spectrum", "message 256\n  A.\n", ":1: ", "message number out of range"},
      {"spectrum", "  indented\n", ":1: ", "an indented line before any item"},
      {"spectrum", "chapter 1\n", ":1: ", "unknown item: chapter"},
  };
  for (const bad_source &c : cases) {
    SCOPED_TRACE(c.source);
    std::string dir = gac::scratch_dir();
    std::string src = dir + "/game.gac", out = dir + "/game.sna";
    std::ofstream(src) << c.source;
    gac::outcome o = gac::run_binary(GACASM_BIN, {c.machine, src, out});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err.rfind(src + c.where, 0), 0u) << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_FALSE(gac::file_exists(out));
  }
}

}  // namespace
