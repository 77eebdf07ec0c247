// The engine's run-time rules, each case a tiny game (tiny_game.h) and a
// few commands, checked on the transcript: the operations' run-time meaning,
// the turn order, the parser, darkness, objects and weight, the endings and
// the engine's errors.
#include <gtest/gtest.h>

#include <unistd.h>

#include <set>

#include "run.h"
#include "tiny_game.h"

namespace {

using engine_test::after_first;
using engine_test::played;
using engine_test::tiny;

// The first screen of a game, which a new game after an ending shows again. It has two form feeds
// where a description by LOOK or GOTO has one, so a transcript tells a room described again from a
// game begun anew.
const std::string start = "\f\fHALL. ALSO: LAMP,BOX\n";

// One row of the table below: a game, what is typed into it and what it must print. The strings in
// a tiny's braces are the high-priority source, the low-priority source, then the local blocks of
// rooms 1 and 2. A row leaves out the local blocks its rule does not need.
struct turn_case {
  const char *what;
  tiny game;
  // Not every line is a command: some answer SURE? or the key wait after ANOTHER GAME?. In
  // {"list", "x", "look"} the first ends the game with an error, the second is the key and the
  // third is the first command of the next game. When the lines run out, the transcript stops at
  // the prompt that wanted one.
  std::vector<std::string> lines;
  const char *after;  // the transcript after the first command's echo
};

// What a turn prints ends, when no IF held, with "You can't." (a word was
// known); the next prompt follows a new line.
const turn_case cases[] = {
    {"> and < are at least and at most, on signed 16-bit differences",
     {"",
      "PRIN ( 2 > 2 ) PRIN ( 2 < 2 ) PRIN ( 2 > 3 ) PRIN ( 3 < 2 ) PRIN ( 0 - 30000 > 10 ) END"},
     {"look"},
     "11000YOU CAN'T.\nWHAT NOW?"},
    {"- is s - t; AND, OR, XOR bitwise; NOT of zero and of non-zero",
     {"",
      "PRIN ( 5 - 3 ) LF PRIN ( 3 - 5 ) LF PRIN ( 12 AND 10 ) PRIN ( 12 OR 10 ) "
      "PRIN ( 12 XOR 10 ) PRIN ( NOT ( 0 ) ) PRIN ( NOT ( 7 ) ) END"},
     {"look"},
     "2\n65534\n814610YOU CAN'T.\nWHAT NOW?"},
    {"AVAI and CARR take 0x7FFF alone as carried; HERE is the room's",
     {"",
      "1 TO 32512 PRIN ( AVAI ( 1 ) ) PRIN ( CARR ( 1 ) ) 1 TO WITH PRIN ( AVAI ( 1 ) ) "
      "PRIN ( CARR ( 1 ) ) PRIN ( HERE ( 2 ) ) PRIN ( AVAI ( 2 ) ) PRIN ( HERE ( 1 ) ) END"},
     {"look"},
     "0011110YOU CAN'T.\nWHAT NOW?"},
    {"GET takes 0x7F00 as carried, LIST ( WITH ) does not",
     {"", "1 TO 32512 LIST ( WITH ) GET ( 1 ) MESS ( 1 ) END"},
     {"look"},
     "NOTHINGGOT IT.\nYOU CAN'T.\nWHAT NOW?"},
    {"s IN t: t is the object, s the room",
     {"", "PRIN ( 1 IN 1 ) PRIN ( 2 IN 3 ) PRIN ( 3 IN 2 ) END"},
     {"look"},
     "110YOU CAN'T.\nWHAT NOW?"},
    {"INCR stops at 255, DECR at 0, CSET keeps the low byte, EQU? compares a counter",
     {"",
      "255 CSET 5 INCR ( 5 ) PRIN ( CTR ( 5 ) ) LF DECR ( 6 ) PRIN ( CTR ( 6 ) ) LF "
      "300 CSET 7 PRIN ( CTR ( 7 ) ) PRIN ( 44 EQU? 7 ) PRIN ( 43 EQU? 7 ) END"},
     {"look"},
     "255\n0\n4410YOU CAN'T.\nWHAT NOW?"},
    {"TURN is counters 126 and 127; TO places a number the table lacks",
     {"", "PRIN ( CTR ( 126 ) ) 1 CSET 127 PRIN ( TURN ) 5 TO 1 PRIN ( HERE ( 5 ) ) END"},
     {"look"},
     "12571YOU CAN'T.\nWHAT NOW?"},
    {"LIST and a description walk the location words: an object there the table lacks is "
     "error 5 before the list is written",
     {"", "IF ( VERB ( 7 ) ) 5 TO 1 LIST ( 1 ) END IF ( VERB ( 5 ) ) 5 TO 1 LOOK END"},
     {"list", "x", "look"},
     "ERROR IN ADVENTURE\nANOTHER GAME?x\n\f\fHALL. ALSO: LAMP,BOX\n\nWHAT NOW?look\n"
     "\fHALL.\nERROR IN ADVENTURE\nANOTHER GAME?"},
    {"markers: 1 set at the start, the rest reset",
     {"",
      "PRIN ( SET? ( 1 ) ) PRIN ( RES? ( 2 ) ) SET ( 200 ) PRIN ( SET? ( 200 ) ) "
      "RESE ( 1 ) PRIN ( SET? ( 1 ) ) PRIN ( WEIG ( 2 ) ) END"},
     {"look"},
     "1110200YOU CAN'T.\nWHAT NOW?"},

    {"a connection moves and skips the local block and the low table",
     {"", "MESS ( 2 ) END", "MESS ( 1 ) END"},
     {"n"},
     "\fCELLAR. ALSO: KEY\n\nWHAT NOW?"},
    {"an exit to a room the table lacks moves there all the same, and the description fails",
     {"", "MESS ( 2 ) END"},
     {"n", "score", "x"},
     "\fCELLAR. ALSO: KEY\n\nWHAT NOW?score\nERROR IN ADVENTURE\nANOTHER GAME?x\n"
     "\f\fHALL. ALSO: LAMP,BOX\n\nWHAT NOW?"},
    {"without a connection the local block runs, then the low table",
     {"", "MESS ( 2 ) END", "MESS ( 1 ) END"},
     {"look"},
     "ONETWOYOU CAN'T.\nWHAT NOW?"},
    {"operation 0 as 0x40 does not end a local block, nor lose the next room's block",
     {"", "", "MESS ( 1 ) [ #40 ]", "MESS ( 2 )"},
     {"look", "n", "look"},
     "ONEYOU CAN'T.\nWHAT NOW?n\n\fCELLAR. ALSO: KEY\n\nWHAT NOW?look\nTWOYOU CAN'T.\n"
     "WHAT NOW?"},
    {"a WAIT in the local block skips the low table and \"You can't.\"",
     {"", "MESS ( 2 ) END", "WAIT"},
     {"look"},
     "\nWHAT NOW?"},
    {"a WAIT in the low table stops it but leaves \"You can't.\"",
     {"", "MESS ( 2 ) WAIT MESS ( 1 ) END"},
     {"look"},
     "TWOYOU CAN'T.\nWHAT NOW?"},
    {"an IF that held leaves out \"You can't.\"",
     {"", "IF ( VERB ( 5 ) ) MESS ( 1 ) END"},
     {"look", "get"},
     "ONE\nWHAT NOW?get\nYOU CAN'T.\nWHAT NOW?"},
    {"\"Pardon?\" when no word was known", {"", ""}, {"xyzzy plugh"}, "PARDON?\nWHAT NOW?"},
    {"the high table runs before each command and sees the last one's words",
     {"IF ( VERB ( 5 ) ) MESS ( 1 ) END", ""},
     {"look", "get"},
     "YOU CAN'T.ONE\nWHAT NOW?get\nYOU CAN'T.\nWHAT NOW?"},
    {"GOTO describes the room and the code goes on",
     {"", "GOTO ( 2 ) MESS ( 1 ) END"},
     {"look"},
     "\fCELLAR. ALSO: KEY\nONEYOU CAN'T.\nWHAT NOW?"},

    {"words match by prefix, the first entry in table order winning",
     {"", "IF ( 1 ) PRIN ( VBNO ) PRIN ( ADVE ( 1 ) ) PRIN ( NO1 ) PRIN ( NO2 ) LF END"},
     {"l", "lo", "looks", "LI"},
     "7000\n\nWHAT NOW?lo\n5000\n\nWHAT NOW?looks\n0000\n\nWHAT NOW?LI\n7000\n\nWHAT NOW?"},
    {"word order is free, unknown words are left out, a third noun is dropped",
     {"", "IF ( 1 ) PRIN ( VBNO ) PRIN ( ADVE ( 1 ) ) PRIN ( NO1 ) PRIN ( NO2 ) LF END"},
     {"xyzzy box quickly get lamp coin"},
     "3121\n\nWHAT NOW?"},
    {"AND, THEN and . , ? : split a line into commands, with no prompt between",
     {"", "IF ( 1 ) PRIN ( VBNO ) PRIN ( NO1 ) PRIN ( TURN ) LF END"},
     {"get lamp and drop box then s. look,get?s-o:x", "get and"},
     "311\n422\n203\n504\n305\n206\n007\n\nWHAT NOW?get and\n308\n\nWHAT NOW?"},
    {"between two commands, runs of separators and of AND and THEN are passed over",
     {"", "IF ( 1 ) PRIN ( VBNO ) PRIN ( TURN ) LF END"},
     {"look. . look", "look and. look", "look and then look", "look then and then look",
      "look and then"},
     "51\n52\n\nWHAT NOW?look and. look\n53\n54\n\nWHAT NOW?look and then look\n55\n56\n\n"
     "WHAT NOW?look then and then look\n57\n58\n\nWHAT NOW?look and then\n59\n\nWHAT NOW?"},
    {"IT is the last noun parsed, kept from one line to the next",
     {"", "IF ( 1 ) PRIN ( VBNO ) PRIN ( NO1 ) LF END"},
     {"get lamp. drop it", "get it"},
     "31\n41\n\nWHAT NOW?get it\n31\n\nWHAT NOW?"},
    {"an empty line is asked for again, and TURN does not count it",
     {"", "IF ( 1 ) PRIN ( TURN ) END"},
     {"look", "", "look"},
     "1\nWHAT NOW?\n\nWHAT NOW?look\n2\nWHAT NOW?"},

    {"dark: markers 1 and 2 reset, message 251 and no new line",
     {"", "RESE ( 1 ) LOOK MESS ( 1 ) END"},
     {"look"},
     "\fDARK.ONEYOU CAN'T.\nWHAT NOW?"},
    {"marker 2 lights a room as marker 1 does, and a description sets marker 0",
     {"", "RESE ( 0 ) RESE ( 1 ) SET ( 2 ) LOOK PRIN ( SET? ( 0 ) ) END"},
     {"look"},
     "\fHALL. ALSO: LAMP,BOX\n1YOU CAN'T.\nWHAT NOW?"},

    {"GET, DROP and BRIN fail with their messages",
     {"",
      "IF ( VERB ( 3 ) ) GET ( NO1 ) OKAY END IF ( VERB ( 4 ) ) DROP ( NO1 ) OKAY END "
      "IF ( VERB ( 6 ) ) BRIN ( NO1 ) OKAY END"},
     {"get lamp", "get lamp", "drop key", "get key", "score coin", "score lamp", "drop lamp",
      "score key", "look"},
     "OKAY \n\nWHAT NOW?get lamp\nGOT IT.\n\nWHAT NOW?drop key\nNOT GOT.\n\nWHAT NOW?get key\n"
     "CAN'T SEE.\n\nWHAT NOW?score coin\nNOWHERE.\n\nWHAT NOW?score lamp\nGOT IT.\n\n"
     "WHAT NOW?drop lamp\nOKAY \n\nWHAT NOW?score key\nOKAY \n\nWHAT NOW?look\n"
     "YOU CAN'T.\nWHAT NOW?"},
    {"GET and DROP test the location first: a noun with no object, and no noun, fail as any",
     {"",
      "IF ( VERB ( 3 ) ) GET ( NO1 ) OKAY END IF ( NO1 < 10 AND VERB ( 4 ) ) DROP ( NO1 ) OKAY "
      "END"},
     {"drop hook", "drop", "get hook", "get"},
     "NOT GOT.\n\nWHAT NOW?drop\nNOT GOT.\n\nWHAT NOW?get hook\nCAN'T SEE.\n\nWHAT NOW?get\n"
     "CAN'T SEE.\n\nWHAT NOW?"},
    {"GET refuses past the strength set by STRE",
     {"", "IF ( VERB ( 6 ) ) STRE ( 204 ) OKAY END IF ( VERB ( 3 ) ) GET ( NO1 ) OKAY END"},
     {"score", "get box", "get lamp"},
     "OKAY \n\nWHAT NOW?get box\nOKAY \n\nWHAT NOW?get lamp\nTOO HEAVY.\n\nWHAT NOW?"},
    {"TO carries without weight: DROP then wraps the total, past 255",
     {"",
      "IF ( VERB ( 6 ) ) 1 TO WITH OKAY END IF ( VERB ( 4 ) ) DROP ( NO1 ) OKAY END "
      "IF ( VERB ( 3 ) ) GET ( NO1 ) OKAY END"},
     {"score", "drop lamp", "get box"},
     "OKAY \n\nWHAT NOW?drop lamp\nOKAY \n\nWHAT NOW?get box\nTOO HEAVY.\n\nWHAT NOW?"},

    {"EXIT: the score line, then a key for a new game as at the start",
     {"", "IF ( VERB ( 3 ) ) GET ( NO1 ) 7 CSET 0 OKAY END IF ( VERB ( 6 ) ) EXIT MESS ( 1 ) END"},
     {"get lamp", "score", "y"},
     "OKAY \n\nWHAT NOW?score\n\nSCORE 7 IN 2 TURNS.\nANOTHER GAME?y\n"
     "\f\fHALL. ALSO: LAMP,BOX\n\nWHAT NOW?"},
    {"EXIT in the low table with no IF held: the score line, then \"You can't.\"",
     {"", "EXIT"},
     {"look", "x"},
     "\nSCORE 0 IN 1 TURNS.\nYOU CAN'T.ANOTHER GAME?x\n\f\fHALL. ALSO: LAMP,BOX\n\nWHAT NOW?"},
    {"QUIT answered Y there likewise, and \"Pardon?\" when no word was known",
     {"", "QUIT"},
     {"xyzzy", "y"},
     "SURE?y\n\nSCORE 0 IN 1 TURNS.\nPARDON?ANOTHER GAME?"},
    {"marker 3 set: EXIT without the score line",
     {"", "IF ( VERB ( 6 ) ) SET ( 3 ) EXIT END"},
     {"score", "y"},
     "\nANOTHER GAME?y\n\f\fHALL. ALSO: LAMP,BOX\n\nWHAT NOW?"},
    {"QUIT answered N goes on with the code; answered Y it ends the game",
     {"", "IF ( VERB ( 6 ) ) QUIT MESS ( 1 ) END"},
     {"score", "n", "score", "y", "x"},
     "SURE?n\n\nONE\nWHAT NOW?score\nSURE?y\n\nSCORE 0 IN 2 TURNS.\nANOTHER GAME?x\n"
     "\f\fHALL. ALSO: LAMP,BOX\n\nWHAT NOW?"},
};

TEST(Turns, EachCaseAsTheRulesSay) {
  for (const turn_case &c : cases) {
    // Names the row in a failure message, since all rows share the same two checks.
    SCOPED_TRACE(c.what);
    engine_test::result r = played(c.game.build(), c.lines);
    // The added new line is the empty line before the first prompt. A row's high table must
    // therefore print nothing before the first command: one that printed ONE there would put it in
    // place of that new line and fail here.
    EXPECT_EQ(r.screen.substr(0, start.size() + 1), start + "\n");
    // Later commands keep their echo, which is why the expected texts have the typed words
    // straight after a prompt, as in "WHAT NOW?get".
    EXPECT_EQ(after_first(r, c.lines), c.after);
  }
}

// With no input at all, the high table still runs once before the first prompt, so ONE stands
// between the description and the prompt. The whole screen is compared because there is no command
// echo to cut at, and nothing may follow the prompt once the input has ended.
TEST(Turns, TheFirstScreenAndTheEndOfTheInput) {
  engine_test::result r = played(tiny{"MESS ( 1 ) END", ""}.build(), {});
  EXPECT_EQ(r.screen, start + "ONE\nWHAT NOW?");
}

// RAND of n: 0 to n - 1, from a register the seed sets at each game start.
TEST(Random, InRangeAndRepeatableWithASeed) {
  // Forty draws in one turn, all from the low table, so that one command gives a sequence long
  // enough to compare between seeds.
  std::string draws;
  for (int i = 0; i < 40; i++) draws += "PRIN ( RAND ( 3 ) ) ";
  gac::image g = tiny{"", draws + "END"}.build();
  std::string a = after_first(played(g, {"look"}, 7), {"look"});
  // Each draw from RAND ( 3 ) is a single digit and PRIN adds no space, so 40 draws are the first
  // 40 characters. "YOU CAN'T." follows them. A new line among the digits would fail the next
  // check.
  std::string digits = a.substr(0, 40);
  EXPECT_EQ(digits.find_first_not_of("012"), std::string::npos) << a;
  // All three values must turn up, so a generator stuck on one value, or one that never reaches 2,
  // fails. The seed is fixed, so this does not depend on luck from run to run.
  EXPECT_EQ(std::set<char>(digits.begin(), digits.end()).size(), 3u) << a;
  EXPECT_EQ(after_first(played(g, {"look"}, 7), {"look"}), a);
  // Without this check, a generator that ignored its seed would pass the repeat above.
  EXPECT_NE(after_first(played(g, {"look"}, 8), {"look"}), a);
}

// Each engine error ends the game with "ERROR IN ADVENTURE", on a line of
// its own, and a key starts a new one.
TEST(Errors, EachEndsTheGameAndANewOneStarts) {
  // One push more than 32, so the stack must refuse by the 33rd at the latest. The string has to
  // outlive the table below, which keeps a pointer to its characters.
  std::string pushes;
  for (int i = 0; i < 33; i++) pushes += "PUSH 1 ";
  // The codes are written operation by operation, operands first, because source in the usual form
  // could not leave the stack short or overfull. The two rows that place object 5 get past the
  // location test first: it is put in room 1 for GET, or at 32512 (0x7F00, carried) for DROP, and
  // only then is it missed in the object table.
  const struct {
    const char *code;
    // The error's name, which goes to the trace. The player sees the same "ERROR IN ADVENTURE" for
    // all of them.
    const char *name;
  } errors[] = {
      {"PUSH 1 MESS MESS", "Stack empty"},   {pushes.c_str(), "Stack full"},
      {"PUSH 9 DESC", "Room not found"},     {"PUSH 256 GET", "Object not found"},
      {"PUSH 5 PUSH 1 TO PUSH 5 GET", "Object not found"},
      {"PUSH 5 PUSH 32512 TO PUSH 5 DROP", "Object not found"},
      {"PUSH 99 MESS", "Message not found"}, {"PUSH 300 SET", "Illegal value"},
      {"PUSH 128 CTR", "Illegal value"},     {"PUSH 0 LIST", "Illegal value"},
      {"PUSH 0 RAND", "RAND of 0"},
  };
  for (const auto &e : errors) {
    SCOPED_TRACE(e.code);
    tiny t{"", ""};
    // Sets the low table's bytes directly, in place of the empty source given to the constructor.
    t.low_code = gac::condition_code(e.code);
    // The zero byte that ends the table has to be added by hand here.
    t.low_code.push_back(0);
    // The first look raises the error, x is the key that starts a new game, and the second look
    // must raise the error again in that game.
    std::vector<std::string> lines = {"look", "x", "look"};
    engine_test::result r = played(t.build(), lines);
    // Only this row prints before it fails: its first MESS uses up the 1 and writes ONE, and the
    // second finds nothing on the stack. The new line is there because the error message starts on
    // a line of its own.
    std::string screen = std::string(e.name) == "Stack empty" ? "ONE\n" : "";
    EXPECT_EQ(after_first(r, lines), screen + "ERROR IN ADVENTURE\nANOTHER GAME?x\n" + start +
                                         "\nWHAT NOW?look\n" + screen +
                                         "ERROR IN ADVENTURE\nANOTHER GAME?");
    // The trace is what tells the errors apart, for instance "Illegal value" from "RAND of 0",
    // whose screens are identical.
    EXPECT_NE(r.trace.find(std::string("error: ") + e.name + "; the game is over"),
              std::string::npos)
        << r.trace;
  }
}

// Text wraps before a word that, with the character after it, would reach
// the last column ("CAN'T." at column 4 of 10); PRIN goes straight to the screen, which moves to a
// new line after the last column.
TEST(Screen, WordWrapAndTheLastColumn) {
  // On a screen of 10 columns, counted from 0, two ONEs fill columns 0 to 5. TWO would take 6 to 8
  // and the character after it column 9, the last, so it wraps. The digits of 12345, 6789 and 0
  // then fill a line exactly, and the screen moves on by itself, so the 1 starts the next line
  // without an LF.
  gac::image g = tiny{"",
                      "MESS ( 1 ) MESS ( 1 ) MESS ( 2 ) LF PRIN ( 12345 ) PRIN ( 6789 ) PRIN ( 0 ) "
                      "PRIN ( 1 ) LF END"}
                     .build();
  std::vector<std::string> lines = {"look"};
  // The last two arguments are the seed and the width. The first screen wraps at this width too,
  // so it is not compared with the usual start text.
  EXPECT_EQ(after_first(played(g, lines, 1, 10), lines),
            "ONEONE\nTWO\n1234567890\n1\nYOU \nCAN'T.\nWHAT NOW?");
}

}  // namespace

namespace {

// --trace on one turn: each condition that ran, where it stands and what it
// changed, in order, and what ended the turn; a condition whose IF was false
// is left out, and so is the low-priority table, which the WAIT skipped.
TEST(Trace, OneTurnExplained) {
  // The high table's first condition holds only until marker 5 is set, its second only in room 2.
  // The local block answers "get lamp" with its second condition, which sets that marker, moves
  // the lamp and the player to room 2 and stops. INCR ( 9 ) closes the low table as a witness: it
  // must not show up in either turn.
  tiny t{
      "IF ( RES? ( 5 ) ) INCR ( 1 ) END IF ( AT ( 2 ) ) MESS ( 1 ) END",
      "IF ( VERB ( 3 ) ) GET ( NO1 ) OKAY END INCR ( 9 )",
      "IF ( VERB ( 3 ) AND NOUN ( 2 ) ) MESS ( 2 ) WAIT END "
      "IF ( VERB ( 3 ) AND NOUN ( 1 ) ) GET ( 1 ) SET ( 5 ) 7 CSET 2 1 TO 2 GOTO ( 2 ) OKAY END"};
  // The second command is given in room 2, where room 1's local block no longer applies. It
  // therefore reaches the low table, where GET fails because the box is still in room 1.
  engine_test::result r = played(t.build(), {"get lamp", "get box"});
  // The whole trace is compared, so an extra line fails as surely as a missing one. Conditions
  // keep their number in the table even when earlier ones are left out: after the first turn the
  // high table shows only its number 2. OKAY and a failed GET both appear as a WAIT, which is why
  // INCR ( 9 ) is not reached in the second turn.
  EXPECT_EQ(r.trace,
            "new game: room 1\n"
            "high priority 1: IF ( RES? ( 5 ) ) INCR ( 1 ) END\n"
            "    counter 1 = 1\n"
            "command \"get lamp\": verb 3 GET, adverb 0, nouns 1 LAMP and 0, turn 1\n"
            "local 1, condition 2: IF ( VERB ( 3 ) AND NOUN ( 1 ) ) GET ( 1 ) SET ( 5 ) "
            "7 CSET 2 1 TO 2 GOTO ( 2 ) OKAY END\n"
            "    object 1 to carried\n"
            "    marker 5 set\n"
            "    counter 2 = 7\n"
            "    object 1 to room 2\n"
            "    goto 2\n"
            "    WAIT: the table stops\n"
            "turn ends: WAIT in local 1, condition 2 (the low priority table is skipped)\n"
            "high priority 2: IF ( AT ( 2 ) ) MESS ( 1 ) END\n"
            "command \"get box\": verb 3 GET, adverb 0, nouns 2 BOX and 0, turn 2\n"
            "low priority 1: IF ( VERB ( 3 ) ) GET ( NO1 ) OKAY END\n"
            "    fails: message 247\n"
            "    WAIT: the table stops\n"
            "turn ends: WAIT in low priority 1\n"
            "high priority 2: IF ( AT ( 2 ) ) MESS ( 1 ) END\n");
  // The lamp is listed in the cellar because 1 TO 2 ran before GOTO described the room. ONE comes
  // from the high table, which runs before each of the two prompts. Only the first command is
  // needed to find the cut; the second one's echo is part of the text compared.
  EXPECT_EQ(after_first(r, {"get lamp"}),
            "\fCELLAR. ALSO: LAMP,KEY\nOKAY \nONE\nWHAT NOW?get box\nCAN'T SEE.\nONE\n"
            "WHAT NOW?");
}

}  // namespace

namespace {

// SAVE writes the game's state to the file named, in the current directory;
// LOAD brings it back. A name with a directory part, or a missing file, is
// refused with a message and a key, and the code goes on.
TEST(SaveLoad, RoundTripAndRefusals) {
  std::string dir = gac::scratch_dir();
  // If the path is longer than this, getcwd returns null and the test stops before it has changed
  // directory.
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  // The current directory belongs to the whole process, so it must be put back for the tests that
  // run after this one. No ASSERT may stand between this call and the one that goes back, since a
  // failing ASSERT returns from the test at once.
  ASSERT_EQ(chdir(dir.c_str()), 0);
  // LOOK follows LOAD so that the transcript shows the state after it, whether the load worked or
  // was refused.
  tiny t{"",
         "IF ( VERB ( 6 ) ) SAVE WAIT END IF ( VERB ( 7 ) ) LOAD LOOK WAIT END "
         "IF ( VERB ( 3 ) ) GET ( NO1 ) OKAY END"};
  // Commands, file names and keys in the order they are asked for: "saved" answers first SAVE and
  // then LOAD, "a/b" and "nofile" are the refused names, and each k is the key after a refusal.
  std::vector<std::string> lines = {"get lamp", "score", "saved", "get box", "list",   "saved",
                                    "score",    "a/b",   "k",     "list",    "nofile", "k"};
  engine_test::result r = played(t.build(), lines);
  std::string saved = gac::read_file(dir + "/saved");
  ASSERT_EQ(chdir(here), 0);
  // The box is taken after the save, so the load must put it back in the hall while the lamp stays
  // carried: the list shows BOX alone. The same list after "nofile" shows that a refused load
  // leaves the state as it was.
  EXPECT_EQ(after_first(r, lines),
            "OKAY \n\nWHAT NOW?score\nFilename ?saved\n\nWHAT NOW?get box\nOKAY \n\n"
            "WHAT NOW?list\nFilename ?saved\n\fHALL. ALSO: BOX\n\nWHAT NOW?score\nFilename ?a/b\n"
            "Bad name\nPRESS A KEYk\n\nWHAT NOW?list\nFilename ?nofile\nFile not found\n"
            "PRESS A KEYk\n\fHALL. ALSO: BOX\n\nWHAT NOW?");
  ASSERT_EQ(saved.size(), save_file_size);
  EXPECT_EQ(saved.substr(0, 8), "VXSAVE1\n");
  game_state g;
  // An ASSERT, because the fields below mean nothing if the file was not accepted.
  ASSERT_TRUE(load_bytes(saved, g));
  // Locations are indexed by object number: the lamp, 1, is carried, and the box, 2, is still in
  // room 1, as they were when SAVE ran.
  EXPECT_EQ(g.location[1], with_location);
  EXPECT_EQ(g.location[2], 1);
  // The weight of the lamp alone. The box would have added 200.
  EXPECT_EQ(g.weight, 5);
  // "get lamp" is turn 1 and "score" turn 2, already counted when its SAVE runs. The file name
  // typed in answer is not a turn.
  EXPECT_EQ(g.turn(), 2);
  EXPECT_TRUE(g.markers.test(1));
  // Without its first byte the file is one short and its signature no longer matches, so it must
  // be refused.
  EXPECT_FALSE(load_bytes(saved.substr(1), g));
}

}  // namespace

namespace {

// A run of punctuation with a count of 0 writes 256 characters, and a text
// of 256 characters or more wraps over its own start in GAC's 256-byte
// buffer: only what follows the last wrap is printed (256 dots and ONE give
// ONE; 255 dots and TWO give WO).
TEST(Screen, TextBufferWrapsAfter255Characters) {
  gac::image g = tiny{"", "MESS ( 1 ) MESS ( 2 ) END"}.build();
  // These three messages take the place of the game's own, so the prompt has to be given again,
  // and the turn ends with no "YOU CAN'T." on the screen. In message 1 the 256 dots fill the
  // buffer exactly and ONE starts again at its beginning. In message 2 the 255 dots leave one
  // place, which T takes, so WO is what follows the wrap.
  g.packed_messages({{240, g.text("WHAT NOW?")},
                     {1, gac::pack({{3, 2, 0}, {2, 0, g.token("ONE")}})},
                     {2, gac::pack({{3, 2, 255}, {2, 0, g.token("TWO")}})}});
  std::vector<std::string> lines = {"look"};
  EXPECT_EQ(after_first(played(g, lines), lines), "ONEWO\nWHAT NOW?");
}

}  // namespace

namespace {

// The byte code as the engine runs it: operation 0 (0x40) does not end a
// table, a false IF skips to the next byte 0x3F, stepping over a PUSH's two
// bytes and past END written as 0x7F, and code outside IF ... END runs.
TEST(ByteCode, TheTableRunsToItsZeroByte) {
  // PUSH 63 puts the byte 0x3F in an operand, where a skip that looked at every byte would stop
  // and go on to run MESS. In the row with #7F, stopping there would print TWO. The row without
  // END skips to the end of the table and raises no error. In the last row the inner IF's skip
  // ends at the first END, and the code after it runs.
  const struct {
    const char *code;
    // "YOU CAN'T." is missing only from the last row, where the outer IF held. That the inner one
    // was false does not bring it back.
    const char *after;
  } runs[] = {
      {"PUSH 1 MESS OP00 PUSH 2 MESS", "ONETWOYOU CAN'T.\nWHAT NOW?"},
      {"PUSH 0 IF PUSH 63 MESS END PUSH 1 MESS", "ONEYOU CAN'T.\nWHAT NOW?"},
      {"PUSH 0 IF #7F PUSH 2 MESS END PUSH 1 MESS", "ONEYOU CAN'T.\nWHAT NOW?"},
      {"PUSH 0 IF PUSH 2 MESS", "YOU CAN'T.\nWHAT NOW?"},
      {"PUSH 1 IF PUSH 0 IF PUSH 2 MESS END PUSH 1 MESS", "ONE\nWHAT NOW?"},
  };
  for (const auto &r : runs) {
    SCOPED_TRACE(r.code);
    tiny t{"", ""};
    // Byte code is set directly because source text could not place END, or leave it out, as these
    // rows do.
    t.low_code = gac::condition_code(r.code);
    t.low_code.push_back(0);
    std::vector<std::string> lines = {"look"};
    EXPECT_EQ(after_first(played(t.build(), lines), lines), r.after);
  }
}

}  // namespace
