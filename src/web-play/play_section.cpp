// The Play section's markup. Nothing of the game's text goes into it: the
// image goes in as base64, which holds no character HTML gives a meaning.
#include "web-play/play_section.h"

#include <cstdint>

#include "image/image.h"
#include "text/base64.h"

namespace {

// Builds the section as one string, in one of two forms: a lone paragraph giving the reason when
// there is no module, or the fixed controls followed by two base64 data blocks. The image is read
// from pfa and sysram as they stand at the call, so it must be loaded first.
const char controls[] =
    "<div class=\"play-bar\">\n"
    "<button type=\"button\" id=\"play-restart\">Restart</button>\n"
    "<label>Seed <input id=\"play-seed\" type=\"number\" min=\"0\" max=\"16777215\" "
    "value=\"1\"></label>\n"
    "<button type=\"button\" id=\"play-undo\">Undo</button>\n"
    "<button type=\"button\" id=\"play-save-transcript\">Save transcript</button>\n"
    "<span id=\"play-status\" role=\"status\"></span>\n"
    "</div>\n"
    "<div class=\"play-panes\">\n"
    "<div id=\"play-screen\" class=\"play-terminal\" aria-live=\"polite\">"
    "<span class=\"play-lines\"></span><span class=\"play-prompt\"></span>"
    "<input id=\"play-command\" autocomplete=\"off\" spellcheck=\"false\" "
    "aria-label=\"Command\"></div>\n"
    "<div class=\"play-side\">\n"
    "<h3>The last turn</h3>\n<div id=\"play-trace\"></div>\n"
    "<h3>State</h3>\n<div id=\"play-state\"></div>\n"
    "</div>\n</div>\n";

}  // namespace

std::string play_section(unsigned width) {
  std::string out;
  // Returns before play_module or its size is read.
  if (play_module_missing != nullptr) {
    out += "<p class=\"play-missing\">This page cannot play the game: the build that wrote it "
           "had no engine for the browser (";
    // The reason lands in element text, not in an attribute, so quotes can pass unescaped: "a<b"
    // becomes "a&lt;b".
    for (const char *c = play_module_missing; *c; c++) {
      if (*c == '<') out += "&lt;";
      else if (*c == '>') out += "&gt;";
      else if (*c == '&') out += "&amp;";
      else out += *c;
    }
    out += ").</p>\n";
    return out;
  }
  std::string columns = std::to_string(width);
  out += "<div class=\"play\" data-width=\"" + columns + "\" style=\"--play-width: " + columns +
         "\">\n";
  out += controls;
  // Browsers do not run a script element of this type; its text stays in the page as data.
  out += "</div>\n<script type=\"application/octet-stream\" id=\"play-module\">\n";
  append_base64(out, play_module, play_module_size, 76);
  out += "\n</script>\n<script type=\"application/octet-stream\" id=\"play-image\">\n";
  // One byte longer than sysram: the machine's number comes first, so address 0x4000 lands at
  // index 0x4001.
  unsigned char image[1 + sizeof sysram];
  image[0] = static_cast<unsigned char>(pfa->type);
  for (size_t i = 0; i < sizeof sysram; i++) image[1 + i] = sysram[i];
  append_base64(out, image, sizeof image, 76);
  out += "\n</script>\n";
  return out;
}
