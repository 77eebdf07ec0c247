// The listing fuzzer's input format: a compact description of a 64 KB memory
// image, so that small inputs can place tables anywhere and fill large areas.
//
// The input is a run of chunks, each a four-byte head and its data:
//   address (2 bytes, little-endian), count, repeat, then count data bytes.
// The data is written at the address and then `repeat` more times right after
// it, every address wrapping at 16 bits; later chunks overwrite earlier ones.
// A last chunk cut short writes the data bytes it has.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/image.h"

namespace fuzz {

using memory = std::array<uint8_t, 65536>;

// Writes the input's chunks over the image.
void apply_chunks(const uint8_t *data, size_t size, memory &image);

// The listing fuzzer's image of the input on one machine: an empty game (every
// table cell points at zeros), the input's chunks written over it, and GAC's
// punctuation table put back in place.
void game_image(const platform_info &machine, const uint8_t *data, size_t size, memory &image);

// An input that describes the image: its non-zero bytes in chunks of up to
// 255 bytes, short runs of zeros kept inside a chunk.
std::vector<uint8_t> encode_chunks(const memory &image);

}  // namespace fuzz
