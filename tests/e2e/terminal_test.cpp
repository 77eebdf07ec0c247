// A snapshot's texts can hold control characters. On a terminal the program
// shows those in caret notation, so that a crafted game cannot clear the
// screen or write over the listing; anywhere else every byte is written as
// the game has it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture.h"
#include "game.h"
#include "run.h"
#include "varnox/listing.h"

namespace {

// A word that clears the screen, then a NUL, a carriage return, 0x7F and a
// newline; and how `cat -v` shows it.
const std::string controls = std::string("\x1b[2J") + '\0' + "\r\x7f\nZ";
const std::string shown = "^[[2J^@^M^?^JZ";
const std::string line_of_x(71, 'X');

// The word as a verb and as a whole message; and a message in which, after
// 71 letters and a space, it starts at column 78, where its first character
// in caret notation would run past the 79th.
gac::image crafted_game() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"LOOK", controls, line_of_x});
  g.verbs({{1, "LOOK"}, {2, controls}});
  g.packed_messages({{1, gac::pack({{2, 0, 1}})}, {2, gac::pack({{2, 1, 2}, {2, 0, 1}})}});
  g.high_priority("PUSH 1 MESS PUSH 2 VERB END");
  return g;
}

std::string written(const gac::image &g) {
  std::string path = gac::scratch_dir() + "/crafted.sna";
  g.write(path);
  return path;
}

std::string replaced(std::string s, const std::string &from, const std::string &to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

TEST(Terminal, ShowsTheGamesControlCharactersInCaretNotation) {
  std::string path = written(crafted_game());
  gac::outcome piped = gac::run_varnox_through(false, {"-v", path});
  gac::outcome on_tty = gac::run_varnox_through(true, {"-v", path});
  EXPECT_EQ(on_tty.status, 0);
  EXPECT_EQ(on_tty.err, "");
  // Off the terminal the line breaks after the escape byte, in column 79;
  // on it, before the two columns of ^[.
  std::string expected = replaced(piped.out, line_of_x + " \x1b\n      " + controls.substr(1),
                                  line_of_x + " \n      " + shown);
  expected = replaced(expected, controls, shown);
  EXPECT_NE(expected, piped.out);
  EXPECT_EQ(on_tty.out, expected);
}

// Through a pipe and into a file, the listing is what the sections write,
// every control character as the game has it.
TEST(Terminal, ElsewhereEveryByteIsWrittenAsTheGameHasIt) {
  gac::image g = crafted_game();
  std::string path = written(g);
  std::string out_path = gac::scratch_dir() + "/listing.txt";
  gac::outcome piped = gac::run_varnox_through(false, {"-v", path});
  gac::outcome to_file = gac::run_varnox({"-v", "-o" + out_path, path});
  EXPECT_EQ(to_file.status, 0);
  gac::load(g);
  std::string sections = gac::capture(true, [] {
    for (void (*section)() : {verbs, nouns, adverbs, hpcs, lcs, lpcs, objects, rooms, messages,
                              graphics, begin, font})
      section();
  });
  EXPECT_EQ(piped.out, gac::listing_header + sections);
  EXPECT_EQ(gac::read_file(out_path), piped.out);
  EXPECT_NE(piped.out.find("(2) " + controls + "\n"), std::string::npos);
  EXPECT_NE(piped.out.find("VERB\t\t; " + controls + "\n"), std::string::npos);
}

// varnox-print writes the game's texts and words by the same rule; its own
// lines are never wrapped, so only the characters change.
TEST(Terminal, ThePrintoutShowsThemInCaretNotationToo) {
  std::string path = written(crafted_game());
  gac::outcome piped = gac::run_through(VARNOX_PRINT_BIN, false, {path});
  gac::outcome on_tty = gac::run_through(VARNOX_PRINT_BIN, true, {path});
  EXPECT_EQ(on_tty.status, 0);
  EXPECT_NE(piped.out.find(controls), std::string::npos);
  EXPECT_EQ(on_tty.out, replaced(piped.out, controls, shown));
  EXPECT_EQ(on_tty.out.find('\x1b'), std::string::npos);
}

}  // namespace
