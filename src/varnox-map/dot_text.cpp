// Escaping for DOT's quoted strings.
#include "varnox-map/dot_text.h"

// Escapes text byte by byte for a quoted DOT string; dot_escaped_size repeats the same case split
// to count the result without building it, so the two must change together.
std::string dot_quoted(const std::string &text) { return '"' + dot_escaped(text) + '"'; }

std::string dot_escaped(const std::string &text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string q;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"') {
      q += "\\\"";
    } else if (c == '\\') {
      q += "\\\\";
    } else if (c == '&') {
      q += "&amp;";
    } else if (c < 0x20 || c >= 0x7F) {
      // Two backslashes reach the file and Graphviz shows one: byte 0x9F is written \\x9F, hence
      // the 5 counted below.
      q += "\\\\x";
      q += hex[c >> 4];
      q += hex[c & 15];
    } else {
      q += ch;
    }
  }
  return q;
}

size_t dot_escaped_size(const std::string &text) {
  size_t size = 0;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\')
      size += 2;
    else if (c == '&' || c < 0x20 || c >= 0x7F)
      size += 5;
    else
      size += 1;
  }
  return size;
}
