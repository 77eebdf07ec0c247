// The saved-game file: a signature and the game's state, little-endian.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/engine.h"

namespace {

// Seven characters and a new line.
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

namespace {

// What a file in the way of a save is: nothing (a new save), a saved game
// that may be replaced, or a refusal, with its reason.
const char *in_the_way(const std::string &name) {
  struct stat there;
  if (lstat(name.c_str(), &there) != 0) return errno == ENOENT ? nullptr : strerror(errno);
  if (S_ISLNK(there.st_mode)) return "Not saved: it is a symbolic link";
  // Only a regular file is opened: a FIFO would wait for a writer.
  char head[sizeof signature - 1];
  int fd = S_ISREG(there.st_mode) ? open(name.c_str(), O_RDONLY | O_NOFOLLOW) : -1;
  bool saved_game = fd >= 0 && read(fd, head, sizeof head) == static_cast<ssize_t>(sizeof head) &&
                    memcmp(head, signature, sizeof head) == 0;
  if (fd >= 0) close(fd);
  return saved_game ? nullptr : "Not saved: it is not a saved game";
}

bool write_all(int fd, const std::string &bytes) {
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The new save is written whole beside the old one, under a name of its
// own, and renamed over it only once it is on the disk: a save that fails
// on the way (a full disk) leaves the old one as it was.
const char *write_beside(const std::string &name, const std::string &bytes) {
  std::string fresh;
  int fd = -1;
  for (unsigned n = 0; fd < 0 && n < 100; n++) {
    fresh = name + ".new" + std::to_string(n);
    fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return strerror(errno);
  bool written = write_all(fd, bytes) && fsync(fd) == 0;
  int err = errno;
  if (close(fd) != 0 && written) {
    written = false;
    err = errno;
  }
  if (written && rename(fresh.c_str(), name.c_str()) == 0) return nullptr;
  if (written) err = errno;
  unlink(fresh.c_str());
  return strerror(err);
}

}  // namespace

// errno is left as it was: the program's output reads it for a failed write.
const char *save_in_current_directory(const std::string &name, const std::string &bytes) {
  int kept = errno;
  const char *refused = in_the_way(name);
  const char *failed = refused != nullptr ? refused : write_beside(name, bytes);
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
