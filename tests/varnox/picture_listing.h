// Shared by the picture and font tests: tables placed where a test wants
// them, and runs of the real binary that keep only some sections.
#pragma once

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "capture.h"
#include "game.h"
#include "varnox/listing.h"
#include "run.h"

namespace pictures_test {

inline const std::string &header = gac::listing_header;

// The picture section of a game loaded straight into the program's memory.
inline std::string list_pictures(const gac::image &g) {
  gac::load(g);
  return gac::capture([] { graphics(); });
}

// Puts a picture table's bytes at addr and points the machine's cell at it.
inline gac::image &table_at(gac::image &g, uint16_t addr, const gac::bytes &table) {
  return g.put(addr, table).point(g.where().graphics, addr);
}

// The picture header line a record at addr with this number and length gets.
inline std::string record_line(uint16_t addr, unsigned number, unsigned length) {
  char line[64];
  snprintf(line, sizeof line, "%04x: Graphics %u (length %u):\n", addr, number, length);
  return line;
}

// Runs varnox on the game with every section skipped but those whose -s
// letters are in `keep`.
inline gac::outcome list_sections(const gac::image &g, const std::string &keep) {
  std::string path = gac::scratch_dir() + "/game.snap";
  g.write(path);
  std::vector<std::string> args = gac::skip_all_but(keep);
  args.push_back(path);
  return gac::run_varnox(args);
}

// The lines of a listing that start an item (not the six-space indented ones).
inline std::string item_lines(const std::string &listing) {
  std::istringstream in(listing);
  std::string line, items;
  while (std::getline(in, line))
    if (line.rfind("      ", 0) != 0) items += line + "\n";
  return items;
}

// The font section for a character set at base, whose glyph k (0 to 95) has
// the already bit-reversed value xbm(k, row) in each row.
inline std::string font_section(uint16_t base, const std::function<uint8_t(int, int)> &xbm) {
  char text[32];
  snprintf(text, sizeof text, "%04x: Custom font:\n", base);
  std::string s = std::string(text) +
                  "#define font_width 768\n#define font_height 8\n\nstatic char font_bits[] = {\n";
  int written = 0;
  for (int row = 0; row < 8; row++) {
    for (int k = 0; k < 96; k++) {
      snprintf(text, sizeof text, "0x%02x", xbm(k, row));
      s += text;
      written++;
      s += written == 768 ? "};\n" : written % 12 == 0 ? ",\n " : ", ";
    }
  }
  return s;
}

}  // namespace pictures_test
