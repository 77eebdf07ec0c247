// Fuzzes every listing section, plain and verbose, on the three machines.
// For each machine the input becomes a game image (see chunks.h), of which
// the range the machine's snapshot loads is copied into the program's image
// as loading would; the whole listing is then written to a sink. The verbose
// listing is written twice, with look-ups remembered as a run does and with
// every look-up walked afresh, and the two must be byte for byte the same.
// The dictionary's token index must give what a fresh walk gives, for token
// numbers spread over the whole range, the last one and numbers the input
// itself holds.
#include <cstdlib>
#include <cstring>

#include "chunks.h"
#include "harness.h"
#include "image/image.h"
#include "text/text.h"
#include "world/world.h"

namespace {

void check_token_index(const uint8_t *data, size_t size) {
  remember_lookups(true);
  auto same = [](int n) {
    if (find_token(n) != walk_to_token(n)) abort();
  };
  for (int n = 0; n < 2048; n += 89) same(n);
  same(2047);
  for (size_t i = 0; i + 1 < size && i < 32; i += 2) same((data[i] | data[i + 1] << 8) & 0x7FF);
  remember_lookups(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::each_machine(data, size, [&] {
    check_token_index(data, size);
    fuzz::list_all(false);
    if (fuzz::list_all(true, true) != fuzz::list_all(true, false)) abort();
  });
  return 0;
}
