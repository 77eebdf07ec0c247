// Game texts as DOT strings.
#pragma once

#include <cstdio>
#include <string_view>

// Writes the text as the inside of a quoted DOT string that Graphviz shows
// as the game has it, whatever bytes it holds: quotes and backslashes are
// escaped, & is written as an entity (Graphviz reads entities in labels),
// and a control character or a byte from 0x7F up is written as the four
// characters \xHH, so that the graph stays plain ASCII and no game data can
// end a string or a line.
void put_dot_escaped(std::string_view text, FILE *out);
// The length of the text so escaped.
size_t dot_escaped_size(std::string_view text);
// Whether the byte is one of those written, and shown, as \xHH.
inline bool dot_shown_as_hex(unsigned char c) { return c < 0x20 || c >= 0x7F; }
