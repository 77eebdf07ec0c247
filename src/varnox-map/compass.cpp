// Direction words. Only a way's own direction word is looked up, so a short
// word here (O for OESTE, NO for NOROESTE, SO for SUROESTE) is only ever
// taken for a direction.
#include "varnox-map/compass.h"

#include <cctype>

namespace {

struct direction_word {
  const char *word;
  compass_way way;
};

constexpr compass_way north{"n", "s", true, false}, northeast{"ne", "sw", true, false},
    east{"e", "w", false, true}, southeast{"se", "nw", false, false},
    south{"s", "n", false, false}, southwest{"sw", "ne", false, false},
    west{"w", "e", true, true}, northwest{"nw", "se", true, false},
    up{nullptr, nullptr, true, false};

const direction_word direction_words[] = {
    {"N", north},       {"NORTH", north},         {"NORTE", north},
    {"NE", northeast},  {"NORTHEAST", northeast}, {"NORESTE", northeast},
    {"E", east},        {"EAST", east},           {"ESTE", east},
    {"SE", southeast},  {"SOUTHEAST", southeast}, {"SURESTE", southeast},
    {"S", south},       {"SOUTH", south},         {"SUR", south},
    {"SW", southwest},  {"SOUTHWEST", southwest}, {"SUROESTE", southwest},
    {"SO", southwest},  {"W", west},              {"WEST", west},
    {"OESTE", west},    {"O", west},              {"NW", northwest},
    {"NORTHWEST", northwest}, {"NOROESTE", northwest}, {"NO", northwest},
    {"U", up},          {"UP", up},               {"SUBIR", up},
    {"ARRIBA", up},
};

bool same_word(const std::string &a, const char *b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != 0; i++)
    if (toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return i == a.size() && b[i] == 0;
}

}  // namespace

compass_way compass_of(const std::string &word) {
  for (const direction_word &d : direction_words)
    if (same_word(word, d.word)) return d.way;
  return {nullptr, nullptr, false, false};
}
