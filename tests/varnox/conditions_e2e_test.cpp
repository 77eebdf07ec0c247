// The condition sections as the real binary lists them, with every other
// section skipped.
#include <gtest/gtest.h>

#include <cstdlib>

#include "named_game.h"
#include "run.h"

namespace {

using cond_test::hex4;

const std::string &header = gac::listing_header;

gac::outcome run(const gac::image &g, std::vector<std::string> flags) {
  std::string path = gac::scratch_dir() + "/game.sna";
  g.write(path);
  for (const char *skip : {"-sv", "-sn", "-sa", "-so", "-sr", "-sm", "-sg", "-sb", "-sf"})
    flags.push_back(skip);
  flags.push_back(path);
  return gac::run_varnox(flags);
}

void expect_listing(const gac::outcome &o, const std::string &listing) {
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, header + listing);
}

// The same for listings of tens of thousands of lines, which are too long for
// a line-by-line diff: reports where they first differ.
void expect_long_listing(const gac::outcome &o, const std::string &listing) {
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  std::string want = header + listing;
  if (o.out == want) return;
  size_t i = 0;
  while (i < o.out.size() && i < want.size() && o.out[i] == want[i]) i++;
  size_t from = i < 40 ? 0 : i - 40;
  ADD_FAILURE() << "the listing (" << o.out.size() << " bytes, " << want.size()
                << " expected) first differs at byte " << i << ":\n"
                << testing::PrintToString(o.out.substr(from, 80)) << "\nexpected:\n"
                << testing::PrintToString(want.substr(from, 80));
}

TEST(ConditionsEndToEnd, ListsTheThreeTables) {
  gac::image g = cond_test::named_game();
  uint16_t h =
      g.high_priority("PUSH 5 VERB PUSH 3 NOUN AND IF PUSH 7 MESS END PUSH 3 PUSH 5 TO END");
  uint16_t l = g.local({{5, "PUSH 7 MESS END"}, {12, "PUSH 3 ROOM IN PUSH 1 AT END"}});
  uint16_t p = g.low_priority("PUSH 3 GET #68 #7f #40");
  struct mode {
    std::vector<std::string> flags;
    std::string listing;
  } modes[] = {
      {{},
       "High priority conditions:\n" + hex4(h) +
           ": PUSH\t5\n      VERB\n      PUSH\t3\n      NOUN\n      AND\n      IF\n"
           "      PUSH\t7\n      MESS\n      END\n\n" +
           hex4(h + 12) + ": PUSH\t3\n      PUSH\t5\n      TO\n      END\n\n\n" +
           "Local conditions:\n" + hex4(l) + ": Room 5\n" + hex4(l + 2) +
           ": PUSH\t7\n      MESS\n      END\n\n\n" + hex4(l + 7) + ": Room 12\n" + hex4(l + 9) +
           ": PUSH\t3\n      ROOM\n      IN\n      PUSH\t1\n      AT\n      END\n\n\n" +
           "Low priority conditions:\n" + hex4(p) +
           ": PUSH\t3\n      GET\n      OP28\n      END\n\n" + hex4(p + 5) + ": OP00\n"},
      {{"-v"},
       "High priority conditions:\n" + hex4(h) +
           ": PUSH\t5\n      VERB\t\t; OPEN\n      PUSH\t3\n      NOUN\t\t; WALL\n      AND\n"
           "      IF\n      PUSH\t7\n      MESS\t\t; Goodbye\n      END\n\n" +
           hex4(h + 12) +
           ": PUSH\t3\n      PUSH\t5\n      TO\t\t; Garden\n      \t\t\t; Lamp\n      END\n\n\n" +
           "Local conditions:\n" + hex4(l) + ": Room 5\t\t; Garden\n" + hex4(l + 2) +
           ": PUSH\t7\n      MESS\t\t; Goodbye\n      END\n\n\n" + hex4(l + 7) +
           ": Room 12\t\t; Tower\n" + hex4(l + 9) +
           ": PUSH\t3\n      ROOM\n      IN\n      \t\t\t; Cellar\n      PUSH\t1\n"
           "      AT\t\t; Attic\n      END\n\n\n" +
           "Low priority conditions:\n" + hex4(p) +
           ": PUSH\t3\n      GET\t\t; Lamp\n      OP28\n      END\n\n" + hex4(p + 5) +
           ": OP00\n"},
  };
  for (const mode &m : modes) expect_listing(run(g, m.flags), m.listing);
}

TEST(ConditionsEndToEnd, RandListsTheSameOnEveryRun) {
  gac::image g = cond_test::named_game();
  uint16_t h = g.high_priority("PUSH 5 RAND GOTO PUSH 0 RAND GOTO PUSH 5 RAND GOTO");
  // A fresh process draws what a generator started afresh draws.
  srand(1);
  unsigned r[3];
  for (unsigned &v : r) v = static_cast<unsigned>(rand());
  auto goto_line = [](unsigned n) {
    return "      GOTO" + cond_test::note('r', static_cast<uint16_t>(n)) + "\n";
  };
  std::string listing = "High priority conditions:\n" + hex4(h) + ": PUSH\t5\n      RAND\n" +
                        goto_line(r[0] % 5) + "      PUSH\t0\n      RAND\n" + goto_line(0) +
                        "      PUSH\t5\n      RAND\n" + goto_line(r[2] % 5) + "\n";
  gac::outcome first = run(g, {"-v", "-sc", "-sl"});
  expect_listing(first, listing);
  EXPECT_EQ(run(g, {"-v", "-sc", "-sl"}).out, first.out);
}

// A C64 image that is one-byte LOOK operations from end to end, but for the
// punctuation table, whose 0 byte is PUSH's operand, and the top of memory,
// which is not loaded and reads 0: a PUSH at 0xFFFE takes it as its operand.
// Every table cell reads 0x1515, so every table starts there.
constexpr uint16_t start = 0x1515;

gac::image looking_everywhere() {
  gac::image g(gac::machine::c64);
  uint16_t magic = g.where().magic;
  for (unsigned a = 0; a < 0xFFFF; a++)
    if (a < magic || a >= magic + 8u) g.put_byte(static_cast<uint16_t>(a), 0x15);
  g.put_byte(static_cast<uint16_t>(magic - 1), 0x80).put_byte(0xFFFE, 0x80);
  return g;
}

// The lines the instructions of that image list from `from` until the walk
// stands at `to`.
std::string looking_listing(uint16_t from, uint16_t to) {
  // the punctuation table " .,-!?:" read as operations
  const char *const punctuation_ops[] = {"CARR", "ROOM", "QUIT", "EXIT", "+", "END", "WEIG"};
  const uint16_t magic = gac::layout_of(gac::machine::c64).magic;
  std::string out;
  bool first = true;
  uint16_t a = from;
  do {
    out += first ? hex4(a) + ": " : "      ";
    first = false;
    if (a == magic - 1 || a == 0xFFFE) {
      out += "PUSH\t0\n";
      a = static_cast<uint16_t>(a + 2);
      continue;
    }
    const char *op = a > magic && a < magic + 8 ? punctuation_ops[a - magic - 1] : "LOOK";
    out += op + std::string("\n");
    if (std::string(op) == "END") {
      out += "\n";
      first = true;
    }
    a = static_cast<uint16_t>(a + 1);
  } while (a != to);
  return out;
}

TEST(ConditionsEndToEnd, BlockRunningRoundTheWholeImageEnds) {
  gac::image g = looking_everywhere();
  std::string listing = "High priority conditions:\n" + looking_listing(start, start);
  expect_long_listing(run(g, {"-sc", "-sl"}), listing);
  expect_long_listing(run(g, {"-v", "-sc", "-sl"}), listing);
}

TEST(ConditionsEndToEnd, LocalTableWhoseWalkComesBackEnds) {
  const std::string room = "Local conditions:\n1515: Room 5397\n";
  // The one room's block never ends: the table ends with it, mid-line.
  gac::image endless = looking_everywhere();
  expect_long_listing(run(endless, {"-sh", "-sl"}), room + looking_listing(start + 2, start + 2));
  // The block ends just before its own entry, so the next entry is that entry.
  gac::image loop = looking_everywhere();
  loop.put_byte(start - 1, 0);
  expect_long_listing(run(loop, {"-sh", "-sl"}),
                      room + looking_listing(start + 2, start - 1) + "\n");
}

}  // namespace
