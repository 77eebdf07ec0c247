// The text a line of a manual page shows, for the tests that read the pages.
#pragma once

#include <cstring>
#include <string>
#include <utility>

namespace gac {

// The line with roff's escapes read: the minus sign, the backslash, the
// quotes and the zero-width guard ("\&", kept where a line or a table cell
// such as "=" would otherwise be read as a request or a rule).
inline std::string roff_shown(const std::string &roff) {
  static const std::pair<const char *, const char *> escapes[] = {
      {"\\-", "-"}, {"\\e", "\\"}, {"\\(dq", "\""}, {"\\(aq", "'"}, {"\\&", ""}, {"\\\\", "\\"}};
  std::string out;
  for (size_t i = 0; i < roff.size();) {
    bool found = false;
    for (const auto &[from, to] : escapes) {
      if (roff.compare(i, strlen(from), from) == 0) {
        out += to;
        i += strlen(from);
        found = true;
        break;
      }
    }
    if (!found) out += roff[i++];
  }
  return out;
}

}  // namespace gac
