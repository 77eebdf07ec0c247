// Bytes as base64 text (RFC 4648's digits, padded with '='), for the pieces
// of a page that carry binary data: a picture's PNG, the engine's module and
// the game's image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Appends the n bytes as base64 to `out`. With `line` (a multiple of 4), a
// newline follows every `line` digits, the last full line's too; bytes
// given a multiple of 3 at a time, each call's text continues the last's.
void append_base64(std::string &out, const uint8_t *bytes, size_t n, size_t line = 0);
