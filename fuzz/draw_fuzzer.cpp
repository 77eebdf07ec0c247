// Fuzzes the pictures' drawing, on the three machines, from the listing
// fuzzer's input (see chunks.h): the picture table as varnox-draw reads it,
// its first pictures drawn within the drawing's bounds, turned into the
// machine's colours and, for the first, into a PNG. Every unit must hold a
// colour the machine's encoding has (0 to 3, or on the Spectrum ink or
// paper), every attribute cell a Spectrum colour, every pixel a colour of
// the machine's table, and the PNG its signature.
#include <cstdlib>
#include <cstring>

#include "chunks.h"
#include "harness.h"
#include "image/image.h"
#include "pictures/pictures.h"

namespace {

// Enough pictures to reach CALLs, cycles and the bounds; a damaged table
// holds thousands, each of which may paint millions of points.
constexpr size_t pictures_drawn = 8;

void check(const picture_table &t, const drawn_picture &d) {
  if (d.width != t.grid_width() || d.height != t.grid_height()) abort();
  if (d.units.size() != size_t{d.width} * d.height) abort();
  const uint8_t highest = pfa->type == 0 ? 1 : 3;
  for (uint8_t u : d.units)
    if (u > highest) abort();
  for (const spectrum_cell &c : d.cells)
    if (c.ink > 7 || c.paper > 7 || c.bright > 1 || c.flash > 1) abort();
  picture_pixels p = pixels_of(d);
  if (p.width != 2 * d.width || p.height != d.height) abort();
  for (uint8_t c : p.colour)
    if (c >= machine_colours().size()) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::each_machine(data, size, [&] {
    picture_table t;
    const std::vector<uint16_t> &numbers = t.numbers();
    for (size_t i = 0; i < numbers.size() && i < pictures_drawn; i++) {
      const picture_record *r = t.find(numbers[i]);
      if (r == nullptr || r->number != numbers[i]) abort();
      check(t, draw_picture(t, *r));
      for (uint16_t called : pictures_called(*r)) (void)t.find(called);
    }
    if (!numbers.empty()) {
      std::vector<uint8_t> png = picture_png(t, numbers[0], 1);
      if (png.size() < 8 || memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8) != 0) abort();
    }
  });
  return 0;
}
