// Base64, written straight into the string's room for it: a page's images
// run to megabytes, where appending a character at a time cost several
// instructions for each.
#include "text/base64.h"

void append_base64(std::string &out, const uint8_t *bytes, size_t n, size_t line) {
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const size_t groups = (n + 2) / 3, per_line = line / 4;
  const size_t size = groups * 4 + (per_line != 0 ? groups / per_line : 0);
  const size_t from = out.size();
  out.resize(from + size);
  char *to = out.data() + from;
  size_t in_line = 0;
  for (size_t i = 0; i < n; i += 3) {
    uint32_t v = uint32_t{bytes[i]} << 16;
    if (i + 1 < n) v |= uint32_t{bytes[i + 1]} << 8;
    if (i + 2 < n) v |= bytes[i + 2];
    to[0] = digits[v >> 18];
    to[1] = digits[(v >> 12) & 63];
    to[2] = i + 1 < n ? digits[(v >> 6) & 63] : '=';
    to[3] = i + 2 < n ? digits[v & 63] : '=';
    to += 4;
    if (per_line != 0 && ++in_line == per_line) {
      *to++ = '\n';
      in_line = 0;
    }
  }
}
