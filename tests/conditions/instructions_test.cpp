// The instruction walk: what each block hands out, how it ends, and where
// the next block starts; and the local table's walk over its entries.
#include <gtest/gtest.h>

#include <cstdint>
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

// The local table's entries as "room@offset" from the table, reading the
// first `reads` instructions of each block (all of them, some or none: the
// table goes on after the block however far its reader went). At most ten
// entries, so that a table that never ends fails rather than hangs; and the
// walks' levels must come back to where they were.
std::string entries_read(uint16_t table, size_t reads) {
  const int level = walk().level;  // the level the table's walk takes
  std::string s;
  {
    local_walk entries;
    int count = 0;
    for (local_entry e; count < 10 && entries.next(e); count++) {
      s += (s.empty() ? "" : " ") + std::to_string(e.room) + "@" +
           std::to_string(static_cast<uint16_t>(e.addr - table));
      EXPECT_EQ(e.code(), e.addr + 2);
      instruction_walk &code = entries.code();
      size_t n = 0;
      for (instruction i; n < reads && code.next(i);) n++;
      walk nested;  // a look-up made while the block is read nests inside its walk
      EXPECT_EQ(nested.level, level + 2);
    }
  }
  walk after;
  EXPECT_EQ(after.level, level);
  return s;
}

TEST(LocalTable, EachEntryFollowsTheBlockBeforeIt) {
  const struct {
    const char *table;
    gac::bytes bytes;  // from the table's address on
    const char *entries;
  } cases[] = {
      {"blocks ending at 0", {5, 0, 0x80, 7, 0x16, 0x3F, 0, 9, 0, 0x15, 0, 0, 0}, "5@0 9@7"},
      // operation 0 ends its block; the next entry's room number follows it
      {"a block ending at 0x40", {5, 0, 0x15, 0x40, 9, 0, 0x15, 0, 0, 0}, "5@0 9@4"},
      {"an empty block", {5, 0, 0, 9, 0, 0, 0, 0}, "5@0 9@3"},
      {"no entries", {0, 0}, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.table);
    gac::image g(gac::machine::cpc);
    uint16_t table = g.place(c.bytes);
    g.point(g.where().lcs, table);
    gac::load(g);
    for (size_t reads : {size_t{0}, size_t{1}, SIZE_MAX}) {
      SCOPED_TRACE(reads);
      EXPECT_EQ(entries_read(table, reads), c.entries);
    }
  }
}

// In an image of LOOKs (0x15) from end to end the table is at 0x1515, and its
// one entry's block runs round the whole image.
TEST(LocalTable, EndsWhereAWalkComesBack) {
  const struct {
    const char *image;
    uint16_t zero;  // a 0 byte there, or none at 0
  } cases[] = {
      {"the block comes back on itself", 0},
      {"the block ends just before the table, which the next entry revisits", 0x1514},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.image);
    memset(sysram, 0x15, sizeof sysram);
    pfa = &C64;
    if (c.zero != 0) sysram[c.zero] = 0;
    for (size_t reads : {size_t{0}, SIZE_MAX}) {
      SCOPED_TRACE(reads);
      EXPECT_EQ(entries_read(0x1515, reads), "5397@0");
    }
  }
}

}  // namespace
