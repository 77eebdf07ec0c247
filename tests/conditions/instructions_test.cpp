// The instruction walk: what each block hands out, how it ends, and where
// the next block starts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "conditions/conditions.h"
#include "game.h"
#include "loaded.h"

namespace {

// The instructions of a block as text, "PUSH 7 op22 op63", and how it ended.
std::string walked(const gac::bytes &code, block_end &end, uint16_t &length) {
  gac::image g(gac::machine::spectrum);
  uint16_t at = g.place(code);
  gac::load(g);
  instruction_walk w(at);
  std::string s;
  for (instruction i; w.next(i);)
    s += (s.empty() ? "" : " ") +
         (i.push ? "PUSH " + std::to_string(i.value) : "op" + std::to_string(i.op));
  end = w.ended();
  length = static_cast<uint16_t>(w.after() - at);
  return s;
}

TEST(Instructions, BlocksEndAtAZeroByteOrAfterOperationZero) {
  const struct {
    const char *code;
    const char *walked;
    block_end end;
    uint16_t length;  // bytes up to and including the one that ended it
  } cases[] = {
      {"PUSH 7 MESS END", "PUSH 7 op22 op63", block_end::zero_byte, 5},
      {"", "", block_end::zero_byte, 1},
      {"PUSH 0 PUSH 32767", "PUSH 0 PUSH 32767", block_end::zero_byte, 5},
      {"#41 #7F #68", "op1 op63 op40", block_end::zero_byte, 4},  // bit 6 ignored
      {"LOOK OP00 WAIT", "op21 op0", block_end::operation0, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    gac::bytes code = gac::condition_code(c.code);
    code.push_back(0);
    block_end end;
    uint16_t length;
    EXPECT_EQ(walked(code, end, length), c.walked);
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(length, c.length);
  }
}

TEST(Instructions, ABlockWithoutEndStopsWhereItComesBack) {
  memset(sysram, 0x15, sizeof sysram);  // LOOK at every address
  pfa = &C64;
  instruction_walk w(0x1234);
  long n = 0;
  for (instruction i; w.next(i) && n <= 65536;) n++;
  EXPECT_EQ(n, 65536);
  EXPECT_EQ(w.ended(), block_end::revisited);
}

TEST(Instructions, LocalEntriesGoOnAfterEachBlock) {
  gac::image g(gac::machine::cpc);
  g.local({{5, "PUSH 7 MESS END"}, {9, "OP00"}});
  gac::load(g);
  local_walk entries;
  std::string rooms;
  for (local_entry e; entries.next(e);) {
    rooms += std::to_string(e.room) + " ";
    instruction_walk code(e.code());
    for (instruction i; code.next(i);) {
    }
    entries.resume_at(code.after());
  }
  EXPECT_EQ(rooms, "5 9 ");
}

}  // namespace
