// Every operation of the condition code, in both of its opcode encodings:
// what it writes, what it takes from the value stack and what it leaves there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "capture.h"
#include "varnox/listing.h"
#include "named_game.h"

namespace {

using cond_test::note;

constexpr int nothing = -1;

// One operation as the game's code defines it. `pushes` gives the value left
// from t (popped first) and s (popped second), or `nothing`; `first` and
// `second` name what verbose mode annotates t and s as (0: no annotation).
struct op_row {
  int number;
  const char *mnemonic;
  int pops;
  int (*pushes)(unsigned t, unsigned s);
  char first = 0, second = 0;
};

int none(unsigned, unsigned) { return nothing; }
int zero(unsigned, unsigned) { return 0; }
int one(unsigned, unsigned) { return 1; }
int ffff(unsigned, unsigned) { return 0xFFFF; }
int random_below(unsigned, unsigned) { return -2; }  // worked out by the test

const op_row rows[] = {
    {0, "OP00", 0, none},
    {1, "AND", 2, [](unsigned t, unsigned s) { return int(s & t); }},
    {2, "OR", 2, [](unsigned t, unsigned s) { return int(s | t); }},
    {3, "NOT", 1, [](unsigned t, unsigned) { return t == 0 ? 1 : 0; }},
    {4, "XOR", 2, [](unsigned t, unsigned s) { return int(s ^ t); }},
    {5, "HOLD", 1, none},
    {6, "GET", 1, none, 'o'},
    {7, "DROP", 1, none, 'o'},
    {8, "SWAP", 2, none, 'o', 'o'},
    {9, "TO", 2, none, 'r', 'o'},
    {10, "OBJ", 1, none, 'o'},
    {11, "SET", 1, none},
    {12, "RESE", 1, none},
    {13, "SET?", 1, none},
    {14, "RES?", 1, none},
    {15, "CSET", 2, none},
    {16, "CTR", 1, ffff},
    {17, "DECR", 1, none},
    {18, "INCR", 1, none},
    {19, "EQU?", 2, none},
    {20, "DESC", 1, none, 'r'},
    {21, "LOOK", 0, none},
    {22, "MESS", 1, none, 'm'},
    {23, "PRIN", 1, none},
    {24, "RAND", 1, random_below},
    {25, "<", 0, zero},
    {26, ">", 0, zero},
    {27, "=", 0, zero},
    {28, "SAVE", 0, none},
    {29, "LOAD", 0, none},
    {30, "HERE", 1, zero, 'o'},
    {31, "CARR", 1, zero, 'o'},
    {32, "CARR", 1, zero, 'o'},
    {33, "+", 2, [](unsigned t, unsigned s) { return int((t + s) & 0xFFFF); }},
    {34, "-", 2, [](unsigned t, unsigned s) { return int((t - s) & 0xFFFF); }},
    {35, "TURN", 0, zero},
    {36, "AT", 1, zero, 'r'},
    {37, "BRIN", 1, zero, 'o'},
    {38, "FIND", 1, zero, 'o'},
    {39, "IN", 2, zero, 'o', 'r'},
    {40, "OP28", 0, none},
    {41, "OP29", 0, none},
    {42, "OKAY", 0, none},
    {43, "WAIT", 0, none},
    {44, "QUIT", 0, none},
    {45, "EXIT", 0, none},
    {46, "ROOM", 0, ffff},
    {47, "NOUN", 1, none, 'n'},
    {48, "VERB", 1, none, 'v'},
    {49, "ADVE", 1, none, 'a'},
    {50, "GOTO", 1, none, 'r'},
    {51, "NO1", 0, ffff},
    {52, "NO2", 0, ffff},
    {53, "VBNO", 0, ffff},
    {54, "LIST", 1, none, 'r'},
    {55, "PICT", 0, none},
    {56, "TEXT", 0, none},
    {57, "CONN", 1, none, 'v'},
    {58, "WEIG", 1, one, 'o'},
    {59, "WITH", 0, [](unsigned, unsigned) { return 0x7FFF; }},
    {60, "STRE", 1, none},
    {61, "LF", 0, none},
    {62, "IF", 1, none},
    {63, "END", 0, none},
};

constexpr uint16_t at = 0xF000;  // where each case's block lies
// Beneath the operands lies a marker room, so the rooms that four GOTOs name
// afterwards show how many values the operation took and what it left.
constexpr unsigned marker = 12, s = 3, t = 5;
constexpr int gotos = 4;

// What listing the block "PUSH 12 PUSH 3 PUSH 5 <opcode> GOTO GOTO GOTO GOTO"
// writes, and where the block ends.
std::string expected(const op_row &row, bool verbose, int rand_value, uint16_t &next) {
  std::string out = cond_test::hex4(at) + ": PUSH\t12\n      PUSH\t3\n      PUSH\t5\n";
  out += "      " + std::string(row.mnemonic);
  if (verbose && row.first) out += note(row.first, t);
  if (verbose && row.second) out += "\n      \t" + note(row.second, s);
  out += "\n";
  if (row.number == 0) {  // the block ends after its opcode
    next = at + 7;
    return out;
  }
  if (row.number == 63) out += "\n";
  std::vector<unsigned> stack = {marker, s, t};
  stack.resize(stack.size() - static_cast<size_t>(row.pops));
  int pushed = row.pushes(t, s);
  if (pushed == -2) pushed = rand_value;
  if (pushed != nothing) stack.push_back(static_cast<unsigned>(pushed));
  for (int i = 0; i < gotos; i++) {
    unsigned value = 0;  // an empty stack gives 0
    if (!stack.empty()) {
      value = stack.back();
      stack.pop_back();
    }
    if (i == 0 && row.number == 63)
      out += cond_test::hex4(at + 7) + ": ";  // END: a new condition begins
    else
      out += "      ";
    out += "GOTO" + (verbose ? note('r', static_cast<uint16_t>(value)) : "") + "\n";
  }
  next = at + 12;
  return out + "\n";
}

TEST(Operations, EveryOpcodeListsItsMnemonicAndStackEffect) {
  gac::image g = cond_test::named_game();
  for (const op_row &row : rows) {
    std::vector<int> opcodes = {row.number | 0x40};
    if (row.number != 0) opcodes.insert(opcodes.begin(), row.number);
    for (int opcode : opcodes) {
      gac::bytes code = gac::condition_code("PUSH 12 PUSH 3 PUSH 5");
      code.push_back(static_cast<uint8_t>(opcode));
      for (int i = 0; i < gotos; i++) code.push_back(50);
      code.push_back(0);
      g.put(at, code);
      gac::load(g);
      for (bool verbose : {false, true}) {
        SCOPED_TRACE(testing::Message() << "opcode 0x" << std::hex << opcode
                                        << (verbose ? " verbose" : " plain"));
        // RAND draws once from the never-seeded generator: start it afresh
        // and work out its value from the same first draw.
        srand(1);
        int rand_value = static_cast<int>(static_cast<unsigned>(rand()) % t);
        srand(1);
        uint16_t next = 0, want_next = 0;
        std::string out = gac::capture(verbose, [&] { next = showcond(at); });
        EXPECT_EQ(out, expected(row, verbose, rand_value, want_next));
        EXPECT_EQ(next, want_next);
      }
    }
  }
}

}  // namespace
