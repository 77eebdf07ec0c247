// The example assembler: conditions in GAC's source form compile to the byte
// code GAC's editor made of them, and a source it cannot turn into a faithful
// snapshot is refused, naming the line at fault and leaving no snapshot
// behind for the build to list.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game.h"
#include "run.h"

namespace {

// Each source and the stack form it compiles to (the listing's mnemonics, in
// which CARR is operation 31 and CARR2 32).
TEST(SourceForm, CompilesLeftToRightWithBrackets) {
  struct compile_case {
    const char *source, *stack;
  } cases[] = {
      {"IF ( VERB ( 1 ) AND RES? ( 1 ) ) MESS ( 3 ) WAIT END",
       "PUSH 1 VERB PUSH 1 RES? AND IF PUSH 3 MESS WAIT END"},
      // no precedence: each operation takes all that stands to its left
      {"VERB ( 7 ) AND NOUN ( 1 ) AND AVAI ( 1 ) OR AVAI ( 2 )",
       "PUSH 7 VERB PUSH 1 NOUN AND PUSH 1 CARR AND PUSH 2 CARR OR"},
      {"VERB ( 7 ) AND NOUN ( 1 ) AND ( AVAI ( 1 ) OR AVAI ( 2 ) )",
       "PUSH 7 VERB PUSH 1 NOUN AND PUSH 1 CARR PUSH 2 CARR OR AND"},
      {"1 + 2 = 3 - 4", "PUSH 1 PUSH 2 + PUSH 3 = PUSH 4 -"},
      {"1 + ( 2 = ( 3 - 4 ) )", "PUSH 1 PUSH 2 PUSH 3 PUSH 4 - = +"},
      // AVAI is 31 and CARR 32, whatever the listing writes
      {"AVAI ( 5 ) CARR ( 5 )", "PUSH 5 CARR PUSH 5 CARR2"},
      // an operand is one value: brackets are only needed around more
      {"NOT CARR 11 AND VERB 5", "PUSH 11 CARR2 NOT PUSH 5 VERB AND"},
      {"IF(VERB(1))GOTO(CONN(VBNO))END", "PUSH 1 VERB IF VBNO CONN GOTO END"},
      {"TURN ROOM NO1 NO2 VBNO WITH", "TURN ROOM NO1 NO2 VBNO WITH"},
      // the two-operand actions: s NAME t
      {"1 SWAP 8 3 TO 0 60 CSET 1 2 OP29 3",
       "PUSH 1 PUSH 8 SWAP PUSH 3 PUSH 0 TO PUSH 60 PUSH 1 CSET PUSH 2 PUSH 3 OP29"},
      {"CTR ( 1 ) + 1 CSET 1", "PUSH 1 CTR PUSH 1 + PUSH 1 CSET"},
      {"HOLD ( 50 ) GET 1 DROP 1 OBJ 1 SET 1 RESE 1 DECR 1 INCR 1 DESC 1 PRIN 1 BRIN 1 "
       "FIND 1 LIST 1 STRE 1 OP28 1",
       "PUSH 50 HOLD PUSH 1 GET PUSH 1 DROP PUSH 1 OBJ PUSH 1 SET PUSH 1 RESE PUSH 1 DECR "
       "PUSH 1 INCR PUSH 1 DESC PUSH 1 PRIN PUSH 1 BRIN PUSH 1 FIND PUSH 1 LIST PUSH 1 STRE "
       "PUSH 1 OP28"},
      {"LOOK SAVE LOAD OKAY WAIT QUIT EXIT PICT TEXT LF",
       "LOOK SAVE LOAD OKAY WAIT QUIT EXIT PICT TEXT LF"},
      {"SET? 1 RES? 1 CTR 1 RAND 1 HERE 1 AT 1 NOUN 1 ADVE 1 WEIG 1 1 XOR 2 1 EQU? 2 1 < 2 "
       "1 > 2 1 IN 2",
       "PUSH 1 SET? PUSH 1 RES? PUSH 1 CTR PUSH 1 RAND PUSH 1 HERE PUSH 1 AT PUSH 1 NOUN "
       "PUSH 1 ADVE PUSH 1 WEIG PUSH 1 PUSH 2 XOR PUSH 1 PUSH 2 EQU? PUSH 1 PUSH 2 < "
       "PUSH 1 PUSH 2 > PUSH 1 PUSH 2 IN"},
      // values nothing takes stay on the stack; the numbers' whole range
      {"0 32767 END", "PUSH 0 PUSH 32767 END"},
      // a passage in stack form goes in as it stands
      {"MESS ( 1 ) [ PUSH 2 #40 OP00 CARR ] END", "PUSH 1 MESS PUSH 2 #40 #40 #1f END"},
      {"", ""},
  };
  for (const compile_case &c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(gac::condition_source(c.source), gac::condition_code(c.stack));
  }
}

TEST(SourceForm, RefusesWhatGacCouldNotRead) {
  struct refused {
    const char *source;
    size_t at;  // the offset named
    const char *says;
  } cases[] = {
      {"IF ( VERB ( 1 ) MESS ( 2 ) END", 16, "expected ) before MESS"},
      {"IF ( VERB ( 1 ) ", 3, "this ( is not closed"},
      {"VERB ( 1 ) )", 11, "unmatched )"},
      {"IF ( ) END", 3, "empty brackets"},
      {"AND VERB ( 1 )", 0, "AND needs a value on its left"},
      {"IF ( TO 3 )", 5, "TO needs a value on its left"},
      {"IF ( MESS ( 3 ) )", 5, "MESS gives no value"},
      {"IF ( 1 TO 3 )", 7, "expected ) before TO"},
      // a two-operand action leaves no value for what follows
      {"1 TO 3 AND 1", 7, "AND needs a value on its left"},
      {"MESS", 4, "MESS needs an operand"},
      {"MESS ( 32768 )", 7, "a value is 0 to 32767: 32768"},
      {"IF ( CARRIED ( 1 ) )", 5, "no such operation: CARRIED"},
      {"[ PUSH 1 FROB ]", 0, "no such operation: FROB"},
      {"[ PUSH 1", 0, "this [ is not closed"},
  };
  for (const refused &c : cases) {
    SCOPED_TRACE(c.source);
    try {
      gac::condition_source(c.source);
      ADD_FAILURE() << "compiled";
    } catch (const gac::code_error &e) {
      EXPECT_EQ(e.at, c.at);
      EXPECT_STREQ(e.what(), c.says);
    }
  }
}

// A game to be played: the words given first are the dictionary's first
// tokens (GAC's engine takes tokens 0 and 1 as AND and THEN), a '|' keeps the
// spaces at a text's ends, and a text that ends in punctuation gets a closing
// word of punctuation entry 0, since the engine stops only at such a word.
TEST(Gacasm, WritesTextsThatTheEngineCanPlay) {
  std::string dir = gac::scratch_dir();
  std::string src = dir + "/game.gac", out = dir + "/game.sna";
  std::ofstream(src) << "words AND THEN\n"
                        "verb 1 GO\n"
                        "message 1\n  It is |\n"
                        "message 2\n  | minutes to\n  midnight.\n"
                        "message 3\n  Go\n";
  gac::outcome o = gac::run_binary(GACASM_BIN, {"spectrum", src, out});
  ASSERT_EQ(o.status, 0) << o.err;
  std::string sna = gac::read_file(out);
  auto byte = [&](unsigned addr) { return static_cast<uint8_t>(sna.at(27 + addr - 0x4000)); };
  auto word = [&](unsigned addr) {
    return static_cast<unsigned>(byte(addr) | byte(addr + 1) << 8);
  };
  const gac::layout &at = gac::layout_of(gac::machine::spectrum);

  // tokens in the order first met: AND, THEN, GO, IT, IS, MINUTES, TO, MIDNIGHT
  unsigned token = word(at.tokens);
  std::vector<std::string> tokens;
  for (int i = 0; i < 3; i++, token += 1 + byte(token)) {
    std::string t;
    for (unsigned c = 1; c <= byte(token); c++) t += static_cast<char>(byte(token + c) & 0x7F);
    tokens.push_back(t);
  }
  EXPECT_EQ(tokens, (std::vector<std::string>{"AND", "THEN", "GO"}));

  const gac::bytes want[] = {
      gac::pack({{0, 1, 3}, {1, 1, 4}, {3, 0, 1}}),
      gac::pack({{3, 1, 1}, {1, 1, 5}, {1, 1, 6}, {1, 2, 7}, {3, 0, 1}}),
      gac::pack({{0, 0, 2}}),
  };
  unsigned record = word(at.messages);
  for (int n = 1; n <= 3; n++) {
    SCOPED_TRACE(n);
    ASSERT_EQ(byte(record), n);
    gac::bytes text;
    for (unsigned i = 0; i < byte(record + 1); i++) text.push_back(byte(record + 2 + i));
    EXPECT_EQ(text, want[n - 1]);
    record += 2 + byte(record + 1);
  }
}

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
      // a fault in a condition is named on its own line of the block
      {"spectrum", "high\n  MESS ( 1 )\n  END\nlow\n  MESS ( 2 )\n  IF ( FROB ) END\n", ":6: ",
       "no such operation: FROB"},
      {"spectrum", "local 1\n  IF ( VERB ( 1 )\n    AND NOUN ( 2 )\n  MESS ( 3 ) END\n", ":4: ",
       "expected ) before MESS"},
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
