// varnox-draw through the real binary: the example's contact sheets against
// the images in docs/, one picture, every picture, the scale, and the
// command line's refusals.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game.h"
#include "run.h"

namespace {

using args = std::vector<std::string>;

gac::outcome draw(const args &a, const std::string &stdout_path = "") {
  return gac::run_binary(VARNOX_DRAW_BIN, a, stdout_path);
}

// The path of a file in the example directory, which the build passes in as VARNOX_EXAMPLE_DIR.
std::string example(const std::string &name) { return std::string(VARNOX_EXAMPLE_DIR) + "/" + name; }

// A PNG's pixels as RGB, decoded: what it shows, whatever the compressor
// made of it.
struct rgb_image {
  // Both stay 0 when the PNG could not be read, so a check on the size also catches a failed
  // decode.
  unsigned width = 0, height = 0;
  std::vector<uint8_t> rgb;
  // Compares the size as well as the bytes: the same bytes in rows of another width are a
  // different image.
  bool operator==(const rgb_image &) const = default;
};

// Reads through libpng's simplified API. A failure gives an empty image instead of failing the
// test here, so two undecodable files would compare equal; callers check the width or height too.
rgb_image decode(const std::string &png) {
  png_image im{};
  im.version = PNG_IMAGE_VERSION;
  rgb_image out;
  if (!png_image_begin_read_from_memory(&im, png.data(), png.size())) return out;
  // The format has to be set before PNG_IMAGE_SIZE, which counts its channels: RGB is 3 bytes a
  // pixel, so 256 by 128 needs 98,304 bytes.
  im.format = PNG_FORMAT_RGB;
  out.width = im.width;
  out.height = im.height;
  out.rgb.resize(PNG_IMAGE_SIZE(im));
  // A row stride of 0 means rows packed without gaps, which the index arithmetic on rgb relies on.
  // A read that fails halfway drops the partial pixels.
  if (!png_image_finish_read(&im, nullptr, out.rgb.data(), 0, nullptr)) return {};
  return out;
}

TEST(Draw, TheExamplesSheetsAreTheImagesInDocs) {
  // The first element is spelled std::pair because the list's type is deduced from it; the bare
  // braces after it have none of their own.
  for (auto [snapshot, image] : {std::pair{"skerry-cpc.sna", "skerry-pictures-cpc.png"},
                                 {"skerry.sna", "skerry-pictures-zx.png"},
                                 {"skerry.vsf", "skerry-pictures-c64.png"}}) {
    gac::outcome o = draw({"--sheet", example(snapshot)});
    EXPECT_EQ(o.status, 0) << snapshot;
    EXPECT_EQ(o.err, "");
    rgb_image drawn = decode(o.out);
    // 8 + 4 * 264 = 1064 pixels wide; the height below is 8 + 3 * 150 = 458, three rows for the
    // twelve pictures.
    EXPECT_EQ(drawn.width, 8 + 4 * (256 + 8)) << snapshot;  // four pictures a row
    EXPECT_EQ(drawn.height, 8 + 3 * (14 + 128 + 8)) << snapshot;
    EXPECT_TRUE(drawn == decode(gac::read_file(std::string(VARNOX_SOURCE_DIR) + "/docs/" + image)))
        << snapshot << ": redraw docs/" << image << " with varnox-draw --sheet, and look at it";
  }
}

// --all writes each picture as its number's file, the same bytes as the
// picture drawn alone to standard output or to -o; --scale multiplies every
// pixel.
TEST(Draw, EveryPictureAloneInItsFileAndScaled) {
  std::string d = gac::scratch_dir();
  // The test does not make the pictures directory: --all has to create it.
  gac::outcome all = draw({"--all", d + "/pictures", example("skerry.vsf")});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.out + all.err, "");
  std::vector<std::string> names;
  for (const auto &e : std::filesystem::directory_iterator(d + "/pictures"))
    names.push_back(e.path().filename());
  // A directory is listed in no set order, so both lists are sorted as text, which puts
  // picture-10.png before picture-2.png.
  std::sort(names.begin(), names.end());
  std::vector<std::string> want;
  for (int n = 1; n <= 12; n++) want.push_back("picture-" + std::to_string(n) + ".png");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names, want);

  gac::outcome one = draw({example("skerry.vsf"), "4"});
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.out, gac::read_file(d + "/pictures/picture-4.png"));
  EXPECT_EQ(draw({"-o", d + "/4.png", example("skerry.vsf"), "4"}).out, "");
  EXPECT_EQ(gac::read_file(d + "/4.png"), one.out);

  rgb_image plain = decode(one.out);
  rgb_image big = decode(draw({"--scale", "3", example("skerry.vsf"), "4"}).out);
  // ASSERT, not EXPECT: the loops below index both buffers by these sizes, and a wrong one would
  // read out of range.
  ASSERT_EQ(plain.width, 256u);
  ASSERT_EQ(plain.height, 128u);
  ASSERT_EQ(big.width, 768u);
  ASSERT_EQ(big.height, 384u);
  // Steps of 7 and 5 share no factor with the scale of 3, so the samples fall on every row and
  // column of a 3 by 3 block. Pixel (5, 7) of the big image, for one, must equal (1, 2) of the
  // plain one.
  for (unsigned y = 0; y < big.height; y += 7)
    for (unsigned x = 0; x < big.width; x += 5)
      for (unsigned c = 0; c < 3; c++)
        ASSERT_EQ(big.rgb[(y * big.width + x) * 3 + c],
                  plain.rgb[((y / 3) * plain.width + x / 3) * 3 + c])
            << x << "," << y;
}

TEST(Draw, RefusesWhatItCannotDraw) {
  const std::string sna = example("skerry.sna");
  const std::string usage = "Try 'varnox-draw --help'.\n";
  struct refusal {
    args a;
    int status;
    std::string err;
  };
  // Status 2 goes with a command line refused as written, followed by the usage hint; 255 with a
  // well-formed one that fails on the game itself, as for picture 99.
  for (const refusal &r : std::vector<refusal>{
           {{sna}, 2, "varnox-draw: no picture named: give N after the snapshot, or --all DIR, or --sheet\n" + usage},
           {{sna, "0"}, 2, "varnox-draw: N is a picture number from 1 to 65535\n" + usage},
           {{sna, "65536"}, 2, "varnox-draw: N is a picture number from 1 to 65535\n" + usage},
           {{sna, "2x"}, 2, "varnox-draw: N is a picture number from 1 to 65535\n" + usage},
           {{sna, "1", "2"}, 2, "varnox-draw: more than one snapshot: '2'\n" + usage},
           {{"--sheet", sna, "1"}, 2, "varnox-draw: --sheet draws every picture: no N after the snapshot\n" + usage},
           {{"--all", "d", sna, "1"}, 2, "varnox-draw: --all draws every picture: no N after the snapshot\n" + usage},
           {{"--all", "d", "--sheet", sna}, 2, "varnox-draw: --all and --sheet: give one of them\n" + usage},
           {{"--scale", "17", sna, "1"}, 2, "varnox-draw: --scale takes a number from 1 to 16, not '17'\n" + usage},
           {{sna, "99"}, 255, sna + ": No picture 99 in the game.\n"},
       }) {
    gac::outcome o = draw(r.a);
    EXPECT_EQ(o.status, r.status) << r.a.back();
    EXPECT_EQ(o.err, r.err);
    EXPECT_EQ(o.out, "");
  }
  // The same arguments succeed on a pipe or file; the terminal alone causes this refusal.
  gac::outcome tty = gac::run_through(VARNOX_DRAW_BIN, true, {sna, "1"});
  EXPECT_EQ(tty.status, 255);
  EXPECT_EQ(tty.out, "");
  EXPECT_EQ(tty.err,
            "Not writing a PNG to a terminal: name a file with -o, or redirect standard output.\n");
}

// A picture that nests its CALLs past the bound is drawn as far as the
// bound, and said to be cut short.
TEST(Draw, APictureCutByTheBoundsIsDrawnAndReported) {
  gac::image g(gac::machine::cpc);
  std::vector<gac::picture> chain;
  // Picture n plots a point and calls n + 1, so picture 1 nests through all twenty, while picture
  // 12 goes through nine and stays within the bound, hence its empty standard error below. Picture
  // 20 calls 21, which the game does not have.
  for (int n = 1; n <= 20; n++)
    chain.push_back({n, "PLOT " + std::to_string(n) + " 0 CALL " + std::to_string(n + 1), {}});
  g.pictures(chain);
  std::string path = gac::scratch_dir() + "/deep.sna";
  g.write(path);
  gac::outcome o = draw({path, "1"});
  // Being cut short is a warning: the status stays 0 and a PNG of full width is still written.
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, path + ": Picture 1 cut short: its drawing reached the bounds.\n");
  EXPECT_EQ(decode(o.out).width, 256u);
  EXPECT_EQ(draw({path, "12"}).err, "");
}

}  // namespace
