// The pictures as PNG files, through libpng, written into memory: one
// picture, or the contact sheet of them all, each under its number.
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <new>
#include <string>

#include "pictures/pictures.h"

namespace {

// Square pixels, each a colour's index in `colours`.
struct indexed_image {
  unsigned width, height;
  std::vector<uint8_t> index;
  std::vector<rgb> colours;
};

void append(png_structp png, png_bytep data, png_size_t size) {
  auto &out = *static_cast<std::vector<uint8_t> *>(png_get_io_ptr(png));
  out.insert(out.end(), data, data + size);
}
void flushed(png_structp) {}

// Runs libpng's steps; false when libpng failed in them and made its long
// jump back here. Nothing of this frame but its arguments lives across the
// jump, and the steps' own state lives in the caller's frame.
template <class Steps>
bool under_long_jump(png_structp png, const Steps &steps) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  steps();
  return true;
}

// How an image's pixels go into its PNG: each colour's slot in the palette,
// the bits a pixel, and the byte that a run of one colour packs to.
struct packing {
  std::array<uint8_t, 256> slot{}, run{};
  unsigned depth = 8;
  void runs() {
    for (unsigned c = 0; c < 256; c++) {
      unsigned v = 0;
      for (unsigned k = 0; k < 8 / depth; k++) v = v << depth | slot[c];
      run[c] = static_cast<uint8_t>(v);
    }
  }
};

// Whether the eight pixels at p are all of one colour.
bool one_colour(const uint8_t *p) {
  uint64_t eight;
  memcpy(&eight, p, 8);
  return eight == (eight & 0xFF) * 0x0101010101010101u;
}

// The row of pixels `from`, each `scale` pixels wide, as the PNG holds it:
// each pixel its slot in the palette, packed `Depth` bits a pixel, the
// leftmost in the byte's highest bits and the last byte's unused bits clear.
template <unsigned Depth>
void pack_row(const uint8_t *from, unsigned width, unsigned scale, const packing &pk,
              uint8_t *to) {
  constexpr unsigned per_byte = 8 / Depth;
  const uint8_t *slot = pk.slot.data();
  if (scale == 1) {
    // Eight pixels at a time, the common case of every picture: a picture
    // is mostly runs of one colour, whose bytes are made once for each.
    unsigned x = 0;
    for (; x + 8 <= width; x += 8) {
      if (one_colour(from + x)) {
        memset(to, pk.run[from[x]], Depth);
        to += Depth;
        continue;
      }
      for (unsigned byte = 0; byte < Depth; byte++) {
        unsigned v = 0;
        const uint8_t *pixel = from + x + byte * per_byte;
        for (unsigned k = 0; k < per_byte; k++) v = v << Depth | slot[pixel[k]];
        *to++ = static_cast<uint8_t>(v);
      }
    }
    for (; x + per_byte <= width; x += per_byte) {
      unsigned v = 0;
      for (unsigned k = 0; k < per_byte; k++) v = v << Depth | slot[from[x + k]];
      *to++ = static_cast<uint8_t>(v);
    }
    if (x == width) return;
    unsigned v = 0, k = 0;
    for (; x < width; x++, k++) v = v << Depth | slot[from[x]];
    *to = static_cast<uint8_t>(v << (Depth * (per_byte - k)));
    return;
  }
  unsigned v = 0, in_byte = 0;
  for (unsigned x = 0; x < width; x++) {
    const unsigned s = slot[from[x]];
    for (unsigned k = 0; k < scale; k++) {
      v = v << Depth | s;
      if (++in_byte == per_byte) {
        *to++ = static_cast<uint8_t>(v);
        v = 0;
        in_byte = 0;
      }
    }
  }
  if (in_byte != 0) *to = static_cast<uint8_t>(v << (Depth * (per_byte - in_byte)));
}

void pack_row(const uint8_t *from, unsigned width, unsigned scale, const packing &pk,
              uint8_t *to) {
  switch (pk.depth) {
    case 1: pack_row<1>(from, width, scale, pk, to); return;
    case 2: pack_row<2>(from, width, scale, pk, to); return;
    case 4: pack_row<4>(from, width, scale, pk, to); return;
    default: pack_row<8>(from, width, scale, pk, to); return;
  }
}

// Which of the 256 colours the pixels use. A picture is mostly runs of one
// colour, so eight pixels that repeat the eight before them are passed over
// at once.
std::array<uint8_t, 256> colours_used(const std::vector<uint8_t> &pixels) {
  std::array<uint8_t, 256> used{};
  const uint8_t *p = pixels.data(), *end = p + pixels.size();
  uint64_t last = 0;
  bool any = false;
  for (; end - p >= 8; p += 8) {
    uint64_t eight;
    memcpy(&eight, p, 8);
    if (any && eight == last) continue;
    for (unsigned k = 0; k < 8; k++) used[p[k]] = 1;
    last = eight;
    any = true;
  }
  for (; p != end; p++) used[*p] = 1;
  return used;
}

// An indexed-colour PNG of the image, each pixel `scale` pixels square, with
// only the colours it uses in its palette, in the order of their numbers, and
// as few bits a pixel as they need (a picture of four colours is packed four
// pixels a byte, which takes most of the compressor's work away). The rows
// are packed here, once for the `scale` rows that repeat each, where libpng's
// own packing and its check of every pixel's palette index cost more than
// the rest of the encoding but the compression. The only failure libpng can
// meet writing into memory is memory itself, which it reports by its long
// jump.
std::vector<uint8_t> encode(const indexed_image &im, unsigned scale) {
  const std::array<uint8_t, 256> used = colours_used(im.index);
  packing pk;
  std::vector<png_color> palette;
  for (unsigned c = 0; c < 256; c++) {
    if (!used[c]) continue;
    pk.slot[c] = static_cast<uint8_t>(palette.size());
    const rgb &colour = im.colours[c];
    palette.push_back({colour.r, colour.g, colour.b});
  }
  if (palette.empty()) palette.push_back({0, 0, 0});
  pk.depth = palette.size() <= 2 ? 1 : palette.size() <= 4 ? 2 : palette.size() <= 16 ? 4 : 8;
  pk.runs();
  const int depth = static_cast<int>(pk.depth);
  std::vector<uint8_t> out;
  const size_t row_bytes = (size_t{im.width} * scale * pk.depth + 7) / 8;
  std::vector<uint8_t> row(row_bytes);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  bool done = info != nullptr && under_long_jump(png, [&] {
    png_set_write_fn(png, &out, append, flushed);
    // zlib's window no larger than the image's bytes.
    const size_t bytes = (size_t{im.width} * scale * depth / 8 + 2) * im.height * scale;
    int window = 9;
    while (window < 15 && (size_t{1} << window) < bytes) window++;
    png_set_compression_window_bits(png, window);
    // Every slot is in the palette, as it was made from the image's colours.
    png_set_check_for_invalid_index(png, 0);
    png_set_IHDR(png, info, im.width * scale, im.height * scale, depth, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    for (unsigned y = 0; y < im.height; y++) {
      pack_row(&im.index[size_t{y} * im.width], im.width, scale, pk, row.data());
      for (unsigned k = 0; k < scale; k++) png_write_row(png, row.data());
    }
    png_write_end(png, info);
  });
  png_destroy_write_struct(&png, &info);
  if (!done) throw std::bad_alloc();
  return out;
}

// The sheet's own colours, after the machine's.
enum sheet_colour { ground, label };
const rgb sheet_colours[] = {{0x20, 0x20, 0x20}, {0xE0, 0xE0, 0xE0}};

// Digits 3 units wide and 5 tall, a row of bits a line, the top first.
constexpr uint8_t digits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
constexpr unsigned digit_unit = 2, label_height = 14, gap = 8, columns = 4;

void write_number(indexed_image &im, unsigned x, unsigned y, unsigned number, uint8_t ink) {
  std::string text = std::to_string(number);
  for (char ch : text) {
    const uint8_t *glyph = digits[ch - '0'];
    for (unsigned r = 0; r < 5; r++)
      for (unsigned c = 0; c < 3; c++)
        if ((glyph[r] >> (2 - c)) & 1)
          for (unsigned dy = 0; dy < digit_unit; dy++)
            for (unsigned dx = 0; dx < digit_unit; dx++)
              im.index[(y + r * digit_unit + dy) * im.width + x + c * digit_unit + dx] = ink;
    x += 4 * digit_unit;
  }
}

}  // namespace

std::vector<uint8_t> picture_png(const picture_table &t, uint16_t number, unsigned scale,
                                 bool *cut) {
  const picture_record *r = t.find(number);
  if (r == nullptr) return {};
  drawn_picture d = draw_picture(t, *r);
  if (cut != nullptr) *cut = d.cut;
  return pixels_png(pixels_of(d), scale);
}

std::vector<uint8_t> pixels_png(const picture_pixels &p, unsigned scale) {
  return encode({p.width, p.height, p.colour, machine_colours()}, scale);
}

std::vector<uint8_t> sheet_png(const picture_table &t, unsigned scale, bool &cut,
                               const drawn_pixels &each) {
  const std::vector<uint16_t> &numbers = t.numbers();
  size_t count = std::min<size_t>(numbers.size(), sheet_pictures);
  cut = numbers.size() > count;
  const unsigned pw = t.grid_width() * 2, ph = t.grid_height();
  const unsigned cols = static_cast<unsigned>(std::clamp<size_t>(count, 1, columns));
  const unsigned rows = static_cast<unsigned>(std::max<size_t>((count + cols - 1) / cols, 1));
  indexed_image im{gap + cols * (pw + gap), gap + rows * (label_height + ph + gap), {},
                   machine_colours()};
  const uint8_t base = static_cast<uint8_t>(im.colours.size());
  im.colours.insert(im.colours.end(), std::begin(sheet_colours), std::end(sheet_colours));
  im.index.assign(im.width * im.height, static_cast<uint8_t>(base + ground));
  for (size_t i = 0; i < count; i++) {
    unsigned x = gap + static_cast<unsigned>(i % cols) * (pw + gap);
    unsigned y = gap + static_cast<unsigned>(i / cols) * (label_height + ph + gap);
    write_number(im, x, y + 1, numbers[i], static_cast<uint8_t>(base + label));
    picture_pixels p = pixels_of(draw_picture(t, *t.find(numbers[i])));
    for (unsigned row = 0; row < ph; row++)
      std::copy_n(p.colour.begin() + row * pw, pw,
                  im.index.begin() + (y + label_height + row) * im.width + x);
    if (each) each(numbers[i], p);
  }
  return encode(im, scale);
}
