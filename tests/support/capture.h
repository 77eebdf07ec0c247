// Unit tests call the program's functions directly: these put a built game
// into the program's memory image and catch what a function writes.
#pragma once

#include <functional>
#include <string>

#include "game.h"

namespace gac {

// Copies the image into the program's memory as loading would (only the range
// the machine's snapshot loads) and selects the machine's descriptor.
void load(const image &g);

// Runs fn with the listing stream pointed at a buffer; returns what it wrote.
std::string capture(const std::function<void()> &fn);

// Runs fn with verbose mode on or off, restoring the previous setting.
std::string capture(bool verbose_mode, const std::function<void()> &fn);

}  // namespace gac
