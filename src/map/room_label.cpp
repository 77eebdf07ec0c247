// Breaking a room's label into lines.
#include "map/map.h"

#include <algorithm>
#include <cstdint>

namespace {

// The characters Graphviz shows for a byte of a label.
size_t shown(unsigned char c) { return dot_shown_as_hex(c) ? 4 : 1; }

size_t shown(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += shown(static_cast<unsigned char>(c));
  return n;
}

// Breaks the text into lines of at most `width` shown characters: as many
// words a line as fit, a word longer than a line cut where the line is full.
// Stops once it has made more than `most` lines; false then.
bool fill(std::string_view text, size_t width, size_t most, label_lines &out) {
  out.lines.clear();
  out.width = 0;
  size_t start = 0, end = 0, used = 0;  // the open line: its bytes and shown width
  bool open = false;
  auto close = [&] {
    out.lines.push_back(text.substr(start, end - start));
    out.width = std::max(out.width, used);
    open = false;
    return out.lines.size() <= most;
  };
  for (size_t i = 0; i < text.size();) {
    size_t word = i;
    while (word < text.size() && text[word] == ' ') word++;
    if (word == text.size()) break;  // spaces at the end show nothing
    size_t word_end = std::min(text.find(' ', word), text.size());
    size_t length = shown(text.substr(word, word_end - word));
    if (open && used + (word - i) + length <= width) {
      used += (word - i) + length;
    } else {
      if (open && !close()) return false;
      start = word;
      used = 0;
      open = true;
      for (size_t k = word; k < word_end; k++) {
        size_t c = shown(static_cast<unsigned char>(text[k]));
        if (used != 0 && used + c > width) {
          end = k;
          if (!close()) return false;
          start = k;
          used = 0;
          open = true;
        }
        used += c;
      }
    }
    end = i = word_end;
  }
  if (open || out.lines.empty()) return close();
  return true;
}

// The widths of the printable characters, from the space on, in Times-Roman,
// in thousandths of an em.
const uint16_t times_widths[95] = {
    250, 333, 408, 500, 500, 833, 778, 333, 333, 333, 500, 564, 250, 333, 250, 278,  //  to /
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444,  // 0 to ?
    921, 722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889, 722, 722,  // @ to O
    556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611, 333, 278, 333, 469, 500,  // P to _
    333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500,  // ` to o
    500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541,       // p to ~
};

double width_of(unsigned char c) {
  return dot_shown_as_hex(c) ? 0 : times_widths[c - 0x20];
}

}  // namespace

double drawn_width(std::string_view line) {
  constexpr double wider = 1.35;
  double thousandths = 0;
  for (char ch : line) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (shown(c) == 1)
      thousandths += width_of(c);
    else  // \xHH: a backslash, an x and two hexadecimal digits
      thousandths += width_of('\\') + width_of('x') + 2 * width_of('0');
  }
  return thousandths * wider / 1000;
}

void break_label(std::string_view text, label_lines &out) {
  size_t whole = shown(text);
  for (size_t width = min_label_width; width < whole; width++)
    if (fill(text, width, max_label_lines, out)) return;
  fill(text, whole, max_label_lines, out);
}
