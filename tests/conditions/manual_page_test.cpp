// The manual page's table of the condition code's operations stays true to
// the program's own operation table: every operation, under the mnemonic the
// listing writes for it and with what -v names on its line.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/conditions.h"
#include "roff.h"
#include "run.h"
#include "xref/xref.h"

namespace {

struct row {
  std::string mnemonic, names;
};

std::vector<std::string> fields(const std::string &line) {
  std::vector<std::string> f;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, '@');) f.push_back(gac::roff_shown(cell));
  return f;
}

// The rows of the table in the CONDITION CODE section, by their first cell
// (the operation's number, or empty for PUSH).
std::map<std::string, row> operation_rows() {
  std::stringstream page(gac::read_file(std::string(VARNOX_SOURCE_DIR) + "/varnox.1"));
  std::map<std::string, row> rows;
  bool in_section = false, in_table = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind(".SH", 0) == 0) {
      if (in_section) break;
      in_section = line == ".SH \"CONDITION CODE\"";
    } else if (in_section && line == ".TS") {
      in_table = true;
    } else if (in_table && line == ".TE") {
      break;
    } else if (in_table) {
      std::vector<std::string> f = fields(line);
      // A row: number, mnemonic, what -v names, and the start of a text block.
      if (f.size() == 4 && f[3] == "T{") {
        EXPECT_EQ(rows.count(f[0]), 0u) << "two rows for " << f[0];
        rows[f[0]] = {f[1], f[2]};
      }
    }
  }
  return rows;
}

// What -v names on the operation's line: t's annotation, then s's.
std::string named(int number) {
  const operation &op = operations[number];
  std::string s;
  if (op.first() != names::nothing) s = std::string(kind_name(op.first())) + " t";
  if (op.second() != names::nothing) s += std::string(", ") + kind_name(op.second()) + " s";
  return s;
}

TEST(ManualPage, TheOperationTableGivesEveryOperationAsTheListingWritesIt) {
  std::map<std::string, row> rows = operation_rows();
  ASSERT_FALSE(rows.empty()) << "no operation table in the CONDITION CODE section";
  for (int n = 0; n < 64; n++) {
    SCOPED_TRACE("operation " + std::to_string(n));
    auto found = rows.find(std::to_string(n));
    ASSERT_TRUE(found != rows.end()) << "no row in the table";
    EXPECT_EQ(found->second.mnemonic, operations[n].mnemonic);
    EXPECT_EQ(found->second.names, named(n));
  }
  ASSERT_EQ(rows.count(""), 1u) << "no row for PUSH";
  EXPECT_EQ(rows[""].mnemonic, "PUSH");
  EXPECT_EQ(rows.size(), 65u);
}

}  // namespace
