// varnox-draw: a GAC adventure's pictures, drawn from a snapshot by GAC's
// picture model, as PNG files: one picture, every picture, or a contact
// sheet of them all.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli.h"
#include "image/image.h"
#include "pictures/pictures.h"

namespace {

// Draws pictures from a loaded snapshot and writes them as PNG data. run_companion is given the
// options table, check and draw. The options point at the variables here, check refuses
// conflicting choices and parses the operand into picture_number, and draw reads the results, so
// draw relies on check having passed. With --all, draw hands over to write_all, which makes its
// own files; otherwise one PNG goes to the output stream.
const char *all_dir = nullptr;
bool sheet = false;
const char *scale_text = nullptr;
unsigned long scale = 1;

const cli_option options[] = {
    {"--all", "DIR", "a directory", "write every picture into DIR as picture-N.png", nullptr,
     &all_dir},
    {"--sheet", nullptr, nullptr, "write a contact sheet of every picture, each under its number",
     &sheet, nullptr},
    {"--scale", "K", "a number", "draw each pixel K pixels square, 1 to 16 (1)", nullptr,
     &scale_text, &scale, 1, 16},
};

// Set by check, and only when an operand was given. draw reads it only when neither --all nor
// --sheet is set, a case in which check insists on an operand.
unsigned long picture_number;

// One of N, --all and --sheet, and N a picture's number.
const char *check(const char *operand) {
  if (all_dir != nullptr && sheet) return "--all and --sheet: give one of them";
  // Both options together were refused above, so all_dir alone tells which message fits.
  if ((all_dir != nullptr || sheet) && operand != nullptr)
    return all_dir != nullptr ? "--all draws every picture: no N after the snapshot"
                              : "--sheet draws every picture: no N after the snapshot";
  if (all_dir == nullptr && !sheet && operand == nullptr)
    return "no picture named: give N after the snapshot, or --all DIR, or --sheet";
  // The upper limit is the largest uint16_t, so the cast in draw loses nothing.
  if (operand != nullptr && !whole_number(operand, 1, 65535, picture_number))
    return "N is a picture number from 1 to 65535";
  return nullptr;
}

void cut_short(const char *snapshot, unsigned number) {
  warn("%s: Picture %u cut short: its drawing reached the bounds.\n", snapshot,
       number);
}

void write_all(const picture_table &t, const char *snapshot) {
  // A directory that already exists is accepted, and files of the same names in it are
  // overwritten. If the name belongs to a plain file, mkdir gives EEXIST too, and the first fopen
  // below fails instead.
  if (mkdir(all_dir, 0777) != 0 && errno != EEXIST) fatal_open(all_dir);
  for (uint16_t n : t.numbers()) {
    bool cut = false;
    std::vector<uint8_t> png = picture_png(t, n, static_cast<unsigned>(scale), &cut);
    if (cut) cut_short(snapshot, n);
    std::string path = std::string(all_dir) + "/picture-" + std::to_string(n) + ".png";
    FILE *f = fopen(path.c_str(), "wb");
    if (f == nullptr) fatal_open(path.c_str());
    // fclose counts as part of the write, since buffered bytes may reach the disk only then and a
    // full disk may show up only there.
    if (fwrite(png.data(), 1, png.size(), f) != png.size() || fclose(f) != 0)
      write_failed(path.c_str(), errno);
  }
}

void draw(const companion_output &o) {
  picture_table t;
  // This comes before the terminal test because --all writes nothing to o.stream.
  if (all_dir != nullptr) return write_all(t, o.snapshot);
  if (o.terminal)
    fatal("Not writing a PNG to a terminal: name a file with -o, or redirect "
          "standard output.\n");
  std::vector<uint8_t> png;
  if (sheet) {
    bool cut = false;
    png = sheet_png(t, static_cast<unsigned>(scale), cut);
    if (cut)
      warn("%s: Sheet cut short: it shows the first %u of %zu pictures.\n",
           o.snapshot, sheet_pictures, t.numbers().size());
  } else {
    auto n = static_cast<uint16_t>(picture_number);
    bool cut = false;
    png = picture_png(t, n, static_cast<unsigned>(scale), &cut);
    // An empty result means the table has no such picture.
    if (png.empty()) fatal("%s: No picture %u in the game.\n", o.snapshot, n);
    if (cut) cut_short(o.snapshot, n);
  }
  fwrite(png.data(), 1, png.size(), o.stream);
}

}  // namespace

int main(int argc, char **argv) {
  return run_companion(
      {"varnox-draw",
       "Draws picture N of the GAC adventure in SNAPSHOT (a ZX Spectrum or Amstrad CPC\n"
       "snapshot, or a VICE Commodore 64 snapshot) by GAC's picture model, as a PNG.\n",
       options, draw, "A 128 x 128 grid is 256 x 128 pixels at scale 1; see varnox-draw(1).\n",
       "N", check},
      argc, argv);
}
