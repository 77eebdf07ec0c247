// What bounds the printout of a damaged game: each section (the
// cross-reference too) is cut past section_bound bytes, with a warning, and
// the printout goes on; a word is cut past word_limit characters. Through the real binary, and through the
// printout's code for the images no snapshot holds.
#include <gtest/gtest.h>

#include <cstring>

#include "damaged.h"
#include "image/image.h"
#include "loaded.h"
#include "print.h"
#include "varnox-print/printout.h"
#include "world/world.h"

namespace {

using print_test::print_game;
using print_test::run_print;
using print_test::section;

const std::string cut_reason =
    " cut short: the game's tables run on past what its memory can hold.\n";

// The section as the printout's own code writes it from the loaded image.
std::string alone(void (*write)(section_writer &), long bound = section_bound) {
  char *text = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&text, &size);
  section_writer w({out, false}, bound);
  write(w);
  fclose(out);
  std::string s(text, size);
  free(text);
  return s;
}

// A memory of 0xFF bytes but for GAC's punctuation table: the room table's
// first record, of length 0xFFFF, puts the next 3 bytes on, and its step
// covers the image, so it is the only room; every section prints whole.
TEST(PrintBounds, ImagesOfOnlyFFArePrintedWhole) {
  for (gac::machine m : {gac::machine::c64, gac::machine::spectrum}) {
    SCOPED_TRACE(m == gac::machine::c64 ? "C64" : "Spectrum");
    gac::image g = gac::all_ff(m);
    std::string dir = gac::scratch_dir();
    g.write(dir + "/ff.snapshot");
    gac::outcome o = run_print({dir + "/ff.snapshot"}, dir + "/printout.txt");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    std::string printout = gac::read_file(dir + "/printout.txt");
    EXPECT_LT(printout.size(), 64u << 20);
    std::string rooms = section(printout, "Room descriptions:");
    EXPECT_LT(rooms.size(), section_bound);
    EXPECT_NE(rooms.substr(rooms.size() - 5), "...\n\n");
    // and the verbs after them in full
    gac::load(g);
    std::string verbs = alone(::verbs);
    ASSERT_GT(verbs.size(), 8u);
    EXPECT_EQ(printout.substr(printout.size() - verbs.size()), verbs);
  }
}

// LOOK (0x15) in every byte, which no snapshot loads: each table's cell
// points at 0x1515 (the room table's at 0x8000, where 100 rooms of length 5
// lie 9 bytes apart), and every token runs on through the image, so that
// every text runs to 65,535 characters. The messages, objects and rooms are
// cut, each reported in turn; the words between and after them (cut at
// word_limit) are written in full.
TEST(PrintBounds, EachCutSectionIsReportedAndThePrintoutGoesOn) {
  memset(sysram, 0x15, sizeof sysram);
  pfa = &C64;
  sysram[C64.rooms_ptr] = 0x00;
  sysram[C64.rooms_ptr + 1] = 0x80;
  for (int k = 0; k < 100; k++) {
    sysram[0x8000 + 9 * k + 2] = 5;
    sysram[0x8000 + 9 * k + 3] = 0;
  }
  remember_lookups(true);
  char *text = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&text, &size);
  testing::internal::CaptureStderr();
  write_printout({out, false, false, "game.vsf"});
  std::string err = testing::internal::GetCapturedStderr();
  fclose(out);
  std::string printout(text, size);
  free(text);
  EXPECT_EQ(err, "game.vsf: Messages" + cut_reason + "game.vsf: Objects" + cut_reason +
                     "game.vsf: Room descriptions" + cut_reason);
  EXPECT_LT(printout.size(), 64u << 20);
  for (const char *heading : {"Messages:", "Objects:", "Room descriptions:"}) {
    SCOPED_TRACE(heading);
    std::string cut = "\n" + std::string(heading) + "\n" + section(printout, heading);
    EXPECT_EQ(cut.size(), section_bound + 5);
    EXPECT_EQ(cut.substr(cut.size() - 5), "...\n\n");
  }
  std::string word = std::string(word_limit, '\x15') + "...";
  EXPECT_EQ(section(printout, "Nouns:").substr(0, 5 + word.size() + 2), "21   " + word + "\n\n");
  for (void (*s)(section_writer &) : {nouns, adverbs, verbs}) {
    std::string whole = alone(s);
    EXPECT_NE(printout.find(whole), std::string::npos);
  }
  remember_lookups(false);
}

// A section that fits its bound exactly is written whole; one byte less and
// it ends there with "..." and an empty line, wherever the bound falls.
TEST(PrintBounds, ASectionIsCutOnlyPastItsBound) {
  gac::image g(gac::machine::cpc);
  g.dictionary({"A", "HUT", "SHED", "LAMP"});
  g.nouns({{7, "LAMP"}, {8, "HUT"}, {9, "SHED"}});
  gac::load(g);
  std::string whole = alone(nouns, 1 << 20);
  ASSERT_EQ(whole, "\nNouns:\n7    LAMP\n\n8    HUT\n\n9    SHED\n\n");
  EXPECT_EQ(alone(nouns, static_cast<long>(whole.size())), whole);
  for (size_t bound : {whole.size() - 1, size_t{16}, size_t{1}, size_t{0}}) {
    SCOPED_TRACE(bound);
    EXPECT_EQ(alone(nouns, static_cast<long>(bound)), whole.substr(0, bound) + "...\n\n");
  }
}

// The cross-reference is cut as every section is.
TEST(PrintBounds, TheCrossReferenceIsCutAtItsBound) {
  gac::image g(gac::machine::cpc);
  g.dictionary({"A", "HUT"});
  g.rooms({{1, 0, {{1, 1}}, "A HUT"}});
  g.start_room(1);
  gac::load(g);
  const std::string whole =
      "\nCross-reference:\n"
      "room 1: the starting room\n"
      "room 1: exit 1 to room 1\n"
      "room 1: way in from room 1, exit 1\n"
      "verb 1: exit from room 1 to room 1\n"
      "\n";
  EXPECT_EQ(alone(cross_references), whole);
  EXPECT_EQ(alone(cross_references, 40), whole.substr(0, 40) + "...\n\n");
}

// A word of word_limit characters is written whole, a longer one cut after
// them, as a noun, a verb and an exit's direction; a text is not a word,
// and the same token in a message is written whole.
TEST(PrintBounds, WordsPastTheLimitAreCut) {
  const std::string at_limit(word_limit, 'W'), past = std::string(word_limit, 'X') + "Y";
  gac::image g(gac::machine::spectrum);
  g.dictionary({"A", "HUT", at_limit, past});
  g.nouns({{1, at_limit}, {2, past}});
  g.verbs({{3, at_limit}, {4, past}});
  g.messages({{1, past}});
  g.rooms({{1, 0, {{3, 1}, {4, 1}}, "A hut"}});
  gac::outcome o = print_game(g);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  std::string cut = past.substr(0, word_limit) + "...";
  EXPECT_EQ(section(o.out, "Nouns:"), "1    " + at_limit + "\n\n2    " + cut + "\n\n");
  EXPECT_EQ(section(o.out, "Verbs:"), "3    " + at_limit + "\n\n4    " + cut + "\n\n");
  EXPECT_NE(o.out.find("0    " + at_limit + " 1 " + cut + " 1 \n\n"), std::string::npos);
  EXPECT_EQ(section(o.out, "Messages:"), "1    " + past + "\n\n");
}

}  // namespace
