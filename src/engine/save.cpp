// The saved-game file: a signature and the game's state, little-endian.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/engine.h"

namespace {

// The eight characters that open a save; the terminating zero is not written. load_bytes reads the
// fields in the order save_bytes writes them and insists on save_file_size, so a change of layout
// touches all three.
const char signature[] = "VXSAVE1\n";

void word(std::string &s, uint16_t w) {
  s += static_cast<char>(w & 0xFF);
  s += static_cast<char>(w >> 8);
}
// Reads low byte first and moves `at` past the word. The casts to uint8_t keep a byte such as 0xFF
// from being sign-extended over the high byte.
uint16_t word_at(const std::string &s, size_t &at) {
  uint16_t w =
      static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
  at += 2;
  return w;
}

}  // namespace

std::string save_bytes(const game_state &g) {
  std::string s(signature);
  for (unsigned n = 1; n < 256; n++) word(s, g.location[n]);
  for (uint8_t c : g.counters) s += static_cast<char>(c);
  // Eight markers to a byte, lowest number in the lowest bit: marker 10 is bit 2 of byte 1.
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
  // Checked before anything is stored: the reads below rely on the size, and a refused file leaves
  // the running game unchanged.
  if (s.size() != save_file_size || s.compare(0, strlen(signature), signature) != 0) return false;
  size_t at = strlen(signature);
  for (unsigned n = 1; n < 256; n++) g.location[n] = word_at(s, at);
  for (uint8_t &c : g.counters) c = static_cast<uint8_t>(s[at++]);
  for (unsigned byte = 0; byte < 32; byte++) {
    auto bits = static_cast<uint8_t>(s[at++]);
    for (unsigned bit = 0; bit < 8; bit++) g.markers[byte * 8 + bit] = (bits >> bit) & 1;
  }
  g.room = word_at(s, at);
  g.strength = static_cast<uint8_t>(s[at++]);
  g.weight = static_cast<uint8_t>(s[at++]);
  return true;
}

// errno is left as it was: the program's output reads it for a failed write.
const char *save_in_current_directory(const std::string &name, const std::string &bytes) {
  int kept = errno;
  errno = 0;
  const char *failed = nullptr;
  {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    // The flush brings out errors that buffering would hide. The inner block closes the file
    // before errno is restored.
    if (!f || !f.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !f.flush())
      failed = strerror(errno != 0 ? errno : EIO);
  }
  errno = kept;
  return failed;
}

const char *load_from_current_directory(const std::string &name, std::string &bytes) {
  int kept = errno;
  std::ifstream f(name, std::ios::binary);
  if (f) bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  errno = kept;
  // Stream-buffer iterators do not set the stream's end-of-file state, so `f` still tells whether
  // the file opened.
  return f ? nullptr : "File not found";
}
