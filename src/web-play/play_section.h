// The explorer's Play section: the game played in the page by the engine
// for the browser, with the last turn's trace and the game's state beside
// the screen. The build embeds the WebAssembly module (when it could make
// one), and the section carries it and the loaded image as base64; its
// script (play.js, after the driver engine.js) and style sheet (play.css)
// are pieces of the page.
#pragma once

#include <cstddef>
#include <string>

extern const unsigned char play_module[];
extern const size_t play_module_size;
// Why the build made no module; null when it made one.
extern const char *const play_module_missing;

// The section's body for the loaded image, its screen `width` columns wide:
// the markup of the screen, the command line and the panes, and the module
// and the image (the machine's number, then the 64 KB) as base64. Without a
// module, a paragraph that says why the game cannot be played here.
std::string play_section(unsigned width);
