// Direction words. Only a way's own direction word (or a move's verb) is
// looked up, so a short word here (O for OESTE, NO for NOROESTE, SO for
// SUROESTE) is only ever taken for a direction.
#include "map/map.h"

#include <cctype>

namespace {

struct direction_word {
  const char *word;
  heading way;
};

using h = heading;

const direction_word direction_words[] = {
    {"N", h::north},         {"NORTH", h::north},         {"NORTE", h::north},
    {"NE", h::northeast},    {"NORTHEAST", h::northeast}, {"NORESTE", h::northeast},
    {"E", h::east},          {"EAST", h::east},           {"ESTE", h::east},
    {"SE", h::southeast},    {"SOUTHEAST", h::southeast}, {"SURESTE", h::southeast},
    {"S", h::south},         {"SOUTH", h::south},         {"SUR", h::south},
    {"SW", h::southwest},    {"SOUTHWEST", h::southwest}, {"SUROESTE", h::southwest},
    {"SO", h::southwest},    {"W", h::west},              {"WEST", h::west},
    {"OESTE", h::west},      {"O", h::west},              {"NW", h::northwest},
    {"NORTHWEST", h::northwest}, {"NOROESTE", h::northwest}, {"NO", h::northwest},
    {"U", h::up},            {"UP", h::up},               {"SUBIR", h::up},
    {"ARRIBA", h::up},       {"D", h::down},              {"DOWN", h::down},
    {"BAJAR", h::down},      {"ABAJO", h::down},          {"IN", h::in},
    {"ENTER", h::in},        {"ENTRAR", h::in},           {"DENTRO", h::in},
    {"OUT", h::out},         {"EXIT", h::out},            {"SALIR", h::out},
    {"FUERA", h::out},
};

// Each heading's way back and grid step, in the enumeration's order.
const struct {
  heading back;
  grid_step step;
} headings[] = {
    {h::none, {0, 0}},      {h::south, {0, 1}},      {h::southwest, {1, 1}},
    {h::west, {1, 0}},      {h::northwest, {1, -1}}, {h::north, {0, -1}},
    {h::northeast, {-1, -1}}, {h::east, {-1, 0}},    {h::southeast, {-1, 1}},
    {h::down, {0, 0}},      {h::up, {0, 0}},         {h::out, {0, 0}},
    {h::in, {0, 0}},
};

bool same_word(const std::string &a, const char *b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != 0; i++)
    if (toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return i == a.size() && b[i] == 0;
}

}  // namespace

heading heading_of(const std::string &word) {
  for (const direction_word &d : direction_words)
    if (same_word(word, d.word)) return d.way;
  return h::none;
}

heading opposite(heading way) { return headings[static_cast<size_t>(way)].back; }

grid_step step_of(heading way) { return headings[static_cast<size_t>(way)].step; }
