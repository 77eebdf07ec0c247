// The condition reader: what each condition of a block tests and names, as
// the printout and the map read it, and trees as deep as a block is long.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "conditions/source.h"
#include "game.h"
#include "loaded.h"
#include "xref/xref.h"

namespace {

// A block's conditions, each copied as the reader hands it out into the one
// condition it refills, with its source form from one writer, and how the
// block ended.
struct block_read {
  std::vector<condition> conditions;
  std::vector<std::string> texts;
  block_end end;
};

block_read read_at(uint16_t at) {
  block_read b;
  instruction_walk code(at);
  condition_reader reader;
  source_writer source;
  condition c{};
  while (reader.next(code, c)) {
    b.conditions.push_back(c);
    b.texts.push_back(source.text(c, false));
  }
  EXPECT_FALSE(reader.next(code, c)) << "a block read to its end stays ended";
  b.end = code.ended();
  return b;
}

block_read read(const std::string &source) {
  gac::image g(gac::machine::cpc);
  gac::bytes code = gac::condition_source(source);
  code.push_back(0);
  uint16_t at = g.place(code);
  gac::load(g);
  return read_at(at);
}

// Each mention as "kind number how", "in IF" when an IF's expression names
// it, and "computed" for a number worked out in play.
std::string described(const std::vector<mention> &mentions) {
  static const char *const uses[] = {"tested", "changed", "written"};
  std::string s;
  for (const mention &m : mentions) {
    s += std::string(kind_name(m.kind)) + " " +
         (m.computed ? "computed" : std::to_string(m.number)) + " " +
         uses[static_cast<int>(m.how)] + " by " + operations[m.op].gac_name +
         (m.tested ? " in IF" : "") + "; ";
  }
  return s;
}

// The numbers a condition's text names things by, where they stand in the
// text, for the explorer's links: each operand that names something, in the
// text's order (s before t), CONN's direction verb and CSET's counter among
// them, and none that names nothing (CSET's value, a computed room).
TEST(SourceWriter, NamedNumbersStandWhereTheTextHasThem) {
  gac::image g(gac::machine::cpc);
  gac::bytes code = gac::condition_source(
      "IF ( AT ( 4 ) OR ( 7 IN 3 ) ) 3 TO 4 MESS ( 9 ) GOTO ( ROOM ) 5 CSET 2 END "
      "IF ( VERB ( 12 ) AND ( CONN ( 3 ) = 0 ) ) 1 SWAP 2 END");
  code.push_back(0);
  uint16_t at = g.place(code);
  gac::load(g);
  instruction_walk walk(at);
  condition_reader reader;
  source_writer source;
  condition c{};
  std::vector<std::string> seen;
  while (reader.next(walk, c)) {
    const std::string &text = source.text(c, false);
    std::string s;
    for (const source_writer::named_number &n : source.named()) {
      EXPECT_EQ(text.substr(n.begin, n.end - n.begin), std::to_string(n.value)) << text;
      s += std::to_string(static_cast<int>(n.kind)) + ":" + std::to_string(n.value) + " ";
    }
    seen.push_back(s);
  }
  // room 1, object 2, message 3, verb 5, counter 8 (in the order of `names`)
  EXPECT_EQ(seen, (std::vector<std::string>{"1:4 1:7 2:3 2:3 1:4 3:9 8:2 ", "5:12 5:3 2:1 2:2 "}));
}

TEST(ConditionReader, WhatEachConditionTestsAndNames) {
  block_read b = read(
      "IF ( VERB ( 2 ) AND CARR ( 1 ) ) RESE ( 1 ) GOTO ( 2 ) END "
      "IF ( AT ( 4 ) OR ( 7 IN 3 ) ) 3 TO 4 MESS ( 9 ) GOTO ( ROOM ) END "
      "IF ( NOUN ( 5 ) AND ADVE ( 6 ) ) 1 SWAP 2 WAIT END "
      "GOTO ( 8 )");
  ASSERT_EQ(b.conditions.size(), 4u);
  EXPECT_EQ(described(b.conditions[0].mentions),
            "verb 2 tested by VERB in IF; object 1 tested by CARR in IF; "
            "marker 1 changed by RESE; room 2 changed by GOTO; ");
  EXPECT_EQ(described(b.conditions[1].mentions),
            "room 4 tested by AT in IF; room 7 tested by IN in IF; object 3 tested by IN in IF; "
            "object 3 changed by TO; room 4 changed by TO; message 9 written by MESS; "
            "room computed changed by GOTO; ");
  EXPECT_EQ(described(b.conditions[2].mentions),
            "noun 5 tested by NOUN in IF; adverb 6 tested by ADVE in IF; "
            "object 1 changed by SWAP; object 2 changed by SWAP; ");
  EXPECT_EQ(described(b.conditions[3].mentions), "room 8 changed by GOTO; ");

  const condition &first = b.conditions[0];
  EXPECT_TRUE(first.ended);
  EXPECT_FALSE(b.conditions[3].ended);
  ASSERT_GE(first.test, 0);
  const cond_node &test = first.nodes[static_cast<size_t>(first.test)];
  EXPECT_EQ(operations[test.op].gac_name, std::string("AND"));
  EXPECT_EQ(first.items.size(), 4u);  // IF, RESE, GOTO, END
  EXPECT_EQ(b.texts[0], "IF ( VERB ( 2 ) AND CARR ( 1 ) ) RESE ( 1 ) GOTO ( 2 ) END ");
  EXPECT_EQ(b.end, block_end::zero_byte);
  // The last, shortest condition refills what the longer ones used.
  const condition &last = b.conditions[3];
  EXPECT_EQ(last.test, -1);
  EXPECT_EQ(last.nodes.size(), 2u);
  EXPECT_EQ(b.texts[3], "GOTO ( 8 ) ");
}

// A run of 65,531 NOTs over one value: the tree is written without recursion,
// which a block this long would take past the stack's end.
TEST(ConditionReader, AsDeepAsTheBlockIsLong) {
  memset(sysram, 0x03, sizeof sysram);  // NOT
  pfa = &C64;
  sysram[0] = 0x80;
  sysram[1] = 0x01;       // PUSH 1
  sysram[0xFFFD] = 0x3E;  // IF
  sysram[0xFFFE] = 0x3F;  // END
  sysram[0xFFFF] = 0;
  block_read b = read_at(0);
  ASSERT_EQ(b.conditions.size(), 1u);
  const std::string &text = b.texts[0];
  const int nots = 0xFFFD - 2;
  std::string want = "IF ( ";
  for (int i = 0; i < nots; i++) want += "NOT ( ";
  want += "1";
  for (int i = 0; i < nots; i++) want += " )";
  want += " ) END ";
  EXPECT_TRUE(text == want) << text.size() << " characters";
}

}  // namespace
