// Base64 as a page carries its images: RFC 4648's digits and padding, lines
// of a given length, and a text made in pieces the same as made whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "text/base64.h"

namespace {

std::string base64_of(const std::string &bytes, size_t line = 0) {
  std::string out;
  append_base64(out, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), line);
  return out;
}

TEST(Base64, WritesRfc4648sDigitsAndPadding) {
  const struct {
    std::string bytes, text;
  } cases[] = {
      {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},
      {"foo", "Zm9v"},   {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xff\xfe\x00", 3), "//4A"},  // the last two digits, and a zero byte
  };
  for (const auto &c : cases) EXPECT_EQ(base64_of(c.bytes), c.text) << c.text;
}

TEST(Base64, BreaksLinesAfterEveryLineOfDigits) {
  // A newline after each full line, the last one's too; none after a short one.
  EXPECT_EQ(base64_of("foobar", 4), "Zm9v\nYmFy\n");
  EXPECT_EQ(base64_of("foobarf", 8), "Zm9vYmFy\nZg==");
  EXPECT_EQ(base64_of("foob", 8), "Zm9vYg==\n");
}

TEST(Base64, PiecesOfThreeBytesContinueTheText) {
  std::string bytes(3001, '\0');  // three pieces of 999 bytes, and the last one of 4
  for (size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<char>(i * 7 % 251);
  std::string pieces;
  for (size_t at = 0; at < bytes.size(); at += 999)
    append_base64(pieces, reinterpret_cast<const uint8_t *>(bytes.data()) + at,
                  std::min<size_t>(bytes.size() - at, 999));
  EXPECT_EQ(pieces, base64_of(bytes));
}

}  // namespace
