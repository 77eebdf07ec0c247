// A room's box label: its number and its text over a few short lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The label's lines, as pieces of `text`: the text is broken at spaces into
// at most three lines, each as short as three lines allow and at least
// min_label_width characters wide, a word being cut only when it is longer
// than a line. The width counts a byte that the graph escapes as \xHH as
// the four characters Graphviz shows for it.
constexpr size_t min_label_width = 15;
constexpr size_t max_label_lines = 3;
struct label_lines {
  std::vector<std::string_view> lines;
  size_t width = 0;  // the widest line's shown characters
};
void break_label(std::string_view text, label_lines &out);

// How wide a line of a label is drawn, in ems of its font: its characters'
// widths in Times-Roman, Graphviz's default font, made a third wider to
// cover the wider serif faces that stand in for it (a byte shown as \xHH
// is as wide as those four characters).
double drawn_width(std::string_view line);
