// Escaping for DOT's quoted strings.
#include "map/map.h"

#include <cstring>

namespace {

const char hex[] = "0123456789ABCDEF";

// What a byte becomes in a quoted DOT string, into `at` (room for five);
// returns its length.
size_t escape(unsigned char c, char *at) {
  if (c == '"' || c == '\\') {
    at[0] = '\\';
    at[1] = static_cast<char>(c);
    return 2;
  }
  if (c == '&') {
    memcpy(at, "&amp;", 5);
    return 5;
  }
  if (dot_shown_as_hex(c)) {
    memcpy(at, "\\\\x", 3);
    at[3] = hex[c >> 4];
    at[4] = hex[c & 15];
    return 5;
  }
  at[0] = static_cast<char>(c);
  return 1;
}

}  // namespace

void put_dot_escaped(std::string_view text, FILE *out) {
  // A run of plain characters goes out in one write.
  size_t plain = 0;
  char piece[5];
  for (size_t i = 0; i < text.size(); i++) {
    size_t n = escape(static_cast<unsigned char>(text[i]), piece);
    if (n == 1) continue;
    fwrite(text.data() + plain, 1, i - plain, out);
    fwrite(piece, 1, n, out);
    plain = i + 1;
  }
  fwrite(text.data() + plain, 1, text.size() - plain, out);
}

size_t dot_escaped_size(std::string_view text) {
  size_t size = 0;
  char piece[5];
  for (char ch : text) size += escape(static_cast<unsigned char>(ch), piece);
  return size;
}
