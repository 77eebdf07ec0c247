// The saved-game file: a signature and the game's state, little-endian.
#include <cstring>

#include "engine/engine.h"

namespace {

const char signature[] = "VXSAVE1\n";

void word(std::string &s, uint16_t w) {
  s += static_cast<char>(w & 0xFF);
  s += static_cast<char>(w >> 8);
}
uint16_t word_at(const std::string &s, size_t &at) {
  uint16_t w = static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
  at += 2;
  return w;
}

}  // namespace

std::string save_bytes(const game_state &g) {
  std::string s(signature);
  for (unsigned n = 1; n < 256; n++) word(s, g.location[n]);
  for (uint8_t c : g.counters) s += static_cast<char>(c);
  word(s, g.turn);
  for (unsigned byte = 0; byte < 32; byte++) {
    uint8_t bits = 0;
    for (unsigned bit = 0; bit < 8; bit++)
      if (g.markers.test(byte * 8 + bit)) bits |= static_cast<uint8_t>(1 << bit);
    s += static_cast<char>(bits);
  }
  word(s, g.room);
  s += static_cast<char>(g.strength);
  s += static_cast<char>(g.weight);
  return s;
}

bool load_bytes(const std::string &s, game_state &g) {
  if (s.size() != save_file_size || s.compare(0, strlen(signature), signature) != 0) return false;
  size_t at = strlen(signature);
  for (unsigned n = 1; n < 256; n++) g.location[n] = word_at(s, at);
  for (uint8_t &c : g.counters) c = static_cast<uint8_t>(s[at++]);
  g.turn = word_at(s, at);
  for (unsigned byte = 0; byte < 32; byte++) {
    auto bits = static_cast<uint8_t>(s[at++]);
    for (unsigned bit = 0; bit < 8; bit++) g.markers[byte * 8 + bit] = (bits >> bit) & 1;
  }
  g.room = word_at(s, at);
  g.strength = static_cast<uint8_t>(s[at++]);
  g.weight = static_cast<uint8_t>(s[at++]);
  return true;
}
