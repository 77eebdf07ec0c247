#include "chunks.h"

#include <cstring>

namespace fuzz {

namespace {

void put_word(memory &m, uint16_t addr, uint16_t w) {
  m[addr] = static_cast<uint8_t>(w & 0xFF);
  m[static_cast<uint16_t>(addr + 1)] = static_cast<uint8_t>(w >> 8);
}

}  // namespace

void apply_chunks(const uint8_t *data, size_t size, memory &image) {
  size_t i = 0;
  while (i + 4 <= size) {
    uint16_t addr = static_cast<uint16_t>(data[i] | data[i + 1] << 8);
    size_t count = data[i + 2];
    unsigned copies = data[i + 3] + 1u;
    i += 4;
    if (count > size - i) count = size - i;
    for (unsigned c = 0; c < copies; c++)
      for (size_t k = 0; k < count; k++) image[addr++] = data[i + k];
    i += count;
  }
}

std::vector<uint8_t> encode_chunks(const memory &image) {
  constexpr size_t gap = 8;  // zeros that end a chunk
  std::vector<uint8_t> out;
  size_t a = 0;
  while (a < image.size()) {
    if (image[a] == 0) {
      a++;
      continue;
    }
    size_t end = a, zeros = 0;  // one past the last non-zero byte kept
    for (size_t b = a; b < image.size() && b - a < 255 && zeros < gap; b++) {
      if (image[b] != 0) {
        end = b + 1;
        zeros = 0;
      } else {
        zeros++;
      }
    }
    out.push_back(static_cast<uint8_t>(a & 0xFF));
    out.push_back(static_cast<uint8_t>(a >> 8));
    out.push_back(static_cast<uint8_t>(end - a));
    out.push_back(0);
    out.insert(out.end(), image.begin() + static_cast<long>(a), image.begin() + static_cast<long>(end));
    a = end;
  }
  return out;
}

void game_image(const platform_info &p, const uint8_t *data, size_t size, memory &image) {
  image.fill(0);
  // Zeros that no snapshot of the machine loads (the Spectrum's screen, the
  // CPC's lowest 6.75 KB) or, on the C64, a page the other machines' images
  // leave alone: an input made for one machine lists little on the others.
  uint16_t empty = p.type == 0 ? 0x4000 : p.type == 1 ? 0x0100 : 0x0000;
  for (uint16_t cell : {p.nouns_ptr, p.adverbs_ptr, p.objects_ptr, p.rooms_ptr, p.hpcs_ptr,
                        p.lcs_ptr, p.lpcs_ptr, p.messages_ptr, p.graphics_ptr, p.tokens_ptr})
    put_word(image, cell, empty);
  apply_chunks(data, size, image);
  for (size_t i = 0; i < sizeof punc_magic; i++)
    image[static_cast<uint16_t>(p.magic_addr + i)] = punc_magic[i];
}

}  // namespace fuzz
