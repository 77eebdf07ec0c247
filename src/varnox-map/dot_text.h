// Game texts as DOT strings.
#pragma once

#include <string>

// The text as a quoted DOT string that Graphviz shows as the game has it,
// whatever bytes it holds: quotes and backslashes are escaped, & is written
// as an entity (Graphviz reads entities in labels), and a control character
// or a byte from 0x7F up is written as the four characters \xHH, so that the
// graph stays plain ASCII and no game data can end a string or a line.
std::string dot_quoted(const std::string &text);
// The same without the quotes around it, to go into a longer string.
std::string dot_escaped(const std::string &text);
// The length of the text so escaped.
size_t dot_escaped_size(const std::string &text);
