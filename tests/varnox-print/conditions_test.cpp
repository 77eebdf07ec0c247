// Conditions in GAC's source form, through the real binary: every form of
// operation, the brackets with and without --flat, and the byte code no
// author could have typed.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>

#include "image/image.h"
#include "loaded.h"
#include "print.h"
#include "varnox-print/printout.h"

namespace {

using print_test::print_game;
using print_test::section;

struct condition_case {
  const char *what;
  const char *code;     // stack form (the listing's mnemonics: CARR is 31, CARR2 32)
  const char *printed;  // the block's conditions, as printed
  const char *flat = nullptr;  // with --flat, when it differs
};

const condition_case cases[] = {
    {"values of their own, left on the stack", "TURN ROOM NO1 NO2 VBNO WITH END",
     "1    TURN ROOM NO1 NO2 VBNO WITH END \n\n"},
    {"values of one operand",
     "PUSH 1 NOT PUSH 2 SET? PUSH 3 RES? PUSH 4 CTR PUSH 5 RAND PUSH 6 HERE PUSH 7 CARR "
     "PUSH 8 CARR2 PUSH 9 AT PUSH 10 NOUN PUSH 11 VERB PUSH 12 ADVE PUSH 13 CONN PUSH 14 WEIG",
     "1    NOT ( 1 ) SET? ( 2 ) RES? ( 3 ) CTR ( 4 ) RAND ( 5 ) HERE ( 6 ) AVAI ( 7 ) "
     "CARR ( 8 ) AT ( 9 ) NOUN ( 10 ) VERB ( 11 ) ADVE ( 12 ) CONN ( 13 ) WEIG ( 14 ) \n\n"},
    {"values of two operands",
     "PUSH 1 PUSH 2 AND PUSH 3 PUSH 4 OR PUSH 5 PUSH 6 XOR PUSH 7 PUSH 8 EQU? PUSH 9 PUSH 10 < "
     "PUSH 11 PUSH 12 > PUSH 13 PUSH 14 = PUSH 15 PUSH 16 + PUSH 17 PUSH 18 - PUSH 19 PUSH 20 IN "
     "END",
     "1    1 AND 2 3 OR 4 5 XOR 6 7 EQU? 8 9 < 10 11 > 12 13 = 14 15 + 16 17 - 18 19 IN 20 END "
     "\n\n"},
    {"actions of their own", "LOOK SAVE LOAD OKAY WAIT QUIT EXIT PICT TEXT LF END",
     "1    LOOK SAVE LOAD OKAY WAIT QUIT EXIT PICT TEXT LF END \n\n"},
    {"actions of one operand",
     "PUSH 1 HOLD PUSH 2 GET PUSH 3 DROP PUSH 4 OBJ PUSH 5 SET PUSH 6 RESE PUSH 7 DECR "
     "PUSH 8 INCR PUSH 9 DESC PUSH 10 MESS PUSH 11 PRIN PUSH 12 BRIN PUSH 13 FIND PUSH 14 GOTO "
     "PUSH 15 LIST PUSH 16 STRE PUSH 17 IF PUSH 18 OP28 END",
     "1    HOLD ( 1 ) GET ( 2 ) DROP ( 3 ) OBJ ( 4 ) SET ( 5 ) RESE ( 6 ) DECR ( 7 ) "
     "INCR ( 8 ) DESC ( 9 ) MESS ( 10 ) PRIN ( 11 ) BRIN ( 12 ) FIND ( 13 ) GOTO ( 14 ) "
     "LIST ( 15 ) STRE ( 16 ) IF ( 17 ) OP28 ( 18 ) END \n\n"},
    {"actions of two operands",
     "PUSH 1 PUSH 2 SWAP PUSH 3 PUSH 4 TO PUSH 5 PUSH 6 CSET PUSH 7 PUSH 8 OP29 END",
     "1    1 SWAP 2 3 TO 4 5 CSET 6 7 OP29 8 END \n\n"},
    // GAC's editor printed this as if it were ((VERB 7 AND NOUN 1) AND AVAI 1) OR AVAI 2
    {"a right operand that groups two values",
     "PUSH 7 VERB PUSH 1 NOUN AND PUSH 1 CARR PUSH 2 CARR OR AND IF PUSH 3 MESS END",
     "1    IF ( VERB ( 7 ) AND NOUN ( 1 ) AND ( AVAI ( 1 ) OR AVAI ( 2 ) ) ) MESS ( 3 ) END \n\n",
     "1    IF ( VERB ( 7 ) AND NOUN ( 1 ) AND AVAI ( 1 ) OR AVAI ( 2 ) ) MESS ( 3 ) END \n\n"},
    {"brackets within brackets, on the right only",
     "PUSH 1 PUSH 2 PUSH 3 PUSH 4 - = + PUSH 5 PUSH 6 + PUSH 7 = PUSH 8 PUSH 9 PUSH 10 + TO END",
     "1    8 TO ( 9 + 10 ) 1 + ( 2 = ( 3 - 4 ) ) 5 + 6 = 7 END \n\n",
     "1    8 TO 9 + 10 1 + 2 = 3 - 4 5 + 6 = 7 END \n\n"},
    {"an operand in brackets of its own is not bracketed again",
     "PUSH 1 PUSH 2 AND NOT IF PUSH 3 PUSH 4 OR MESS END",
     "1    IF ( NOT ( 1 AND 2 ) ) MESS ( 3 OR 4 ) END \n\n"},
    {"operands missing from the stack",
     "MESS TO IN IF PUSH 5 AND END", "1    MESS ( ? ) ? TO ? IF ( ? IN ? ) ? AND 5 END \n\n"},
    {"values left when END closes, the deepest first",
     "PUSH 1 PUSH 2 PUSH 3 MESS END", "1    MESS ( 3 ) 1 2 END \n\n"},
    {"each condition starts with an empty stack", "PUSH 7 END MESS END WAIT END",
     "1    7 END \n\n2    MESS ( ? ) END \n\n3    WAIT END \n\n"},
    {"a condition the block's end closes", "PUSH 1 MESS END PUSH 4 PUSH 2 MESS",
     "1    MESS ( 1 ) END \n\n2    MESS ( 2 ) 4 \n\n"},
    {"a block of values only", "PUSH 9", "1    9 \n\n"},
    {"an empty block", "", ""},
    {"opcodes with bit 6 set", "#c0 #01 #7e #56 #7f",
     "1    IF ( 16385 ) MESS ( ? ) END \n\n"},
};

// Each case is a local block of its own, room 1 onwards.
gac::image game_of_cases() {
  gac::image g(gac::machine::spectrum);
  std::vector<gac::local_code> blocks;
  int room = 1;
  for (const condition_case &c : cases) blocks.push_back({room++, c.code});
  g.local(blocks);
  return g;
}

// The local section, room by room.
std::map<int, std::string> by_room(const std::string &local) {
  std::map<int, std::string> rooms;
  std::istringstream in(local);
  int room = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Room number ", 0) == 0) {
      room = std::stoi(line.substr(12));
      rooms[room];
    } else {
      rooms[room] += line + "\n";
    }
  }
  return rooms;
}

TEST(SourceForm, EveryKindOfConditionWithAndWithoutBrackets) {
  gac::image g = game_of_cases();
  for (bool flat : {false, true}) {
    gac::outcome o = print_game(g, flat ? std::vector<std::string>{"--flat"} : std::vector<std::string>{});
    ASSERT_EQ(o.status, 0) << o.err;
    std::map<int, std::string> rooms = by_room(section(o.out, "Local conditions"));
    ASSERT_EQ(rooms.size(), std::size(cases));
    int room = 1;
    for (const condition_case &c : cases) {
      SCOPED_TRACE(std::string(c.what) + (flat ? ", flat" : ""));
      EXPECT_EQ(rooms[room++], flat && c.flat != nullptr ? c.flat : c.printed);
    }
  }
}

// Operation 0 ends a block (the byte 0x40) and the next room's entry follows
// right after it; the high and low blocks end there too.
TEST(SourceForm, OperationZeroEndsTheBlock) {
  gac::image g(gac::machine::c64);
  gac::bytes local = {1, 0};
  for (gac::bytes part : {gac::condition_code("PUSH 1 MESS END PUSH 2 MESS OP00"),
                          gac::bytes{2, 0}, gac::condition_code("WAIT END"), gac::bytes{0, 0, 0}})
    local.insert(local.end(), part.begin(), part.end());
  g.point(g.where().lcs, g.place(local));
  g.high_priority("LOOK OP00 PUSH 3 MESS END");
  gac::outcome o = print_game(g);
  EXPECT_EQ(section(o.out, "Local conditions"),
            "Room number 1    \n1    MESS ( 1 ) END \n\n2    MESS ( 2 ) \n\n"
            "Room number 2    \n1    WAIT END \n\n");
  EXPECT_EQ(section(o.out, "High priority conditions:"), "1    LOOK \n\n");
}

// A block that never ends is cut where its walk comes back to its start, and
// that ends the local table too, as in the listing: without the rule the
// table would go on at the address after the cut.
TEST(SourceForm, ABlockThatComesBackOnItselfEndsTheLocalTable) {
  memset(sysram, 0x15, sizeof sysram);  // LOOK everywhere, the table's cell too
  pfa = &C64;
  char *text = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&text, &size);
  section_writer w({out, false});
  local_conditions(w);
  fclose(out);
  std::string looks;
  for (int i = 0; i < 65536; i++) looks += "LOOK ";
  EXPECT_EQ(std::string(text, size), "\nLocal conditions\nRoom number 5397 \n1    " + looks + "\n\n");
  free(text);
}

}  // namespace
