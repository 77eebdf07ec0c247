// Unit tests call the program's functions directly: these put a built game
// into the program's memory image and catch what a function writes.
#pragma once

#include <functional>
#include <string>

#include "game.h"
#include "loaded.h"

namespace gac {

// Runs fn with the listing stream pointed at a buffer; returns what it wrote.
std::string capture(const std::function<void()> &fn);

// Runs fn with verbose mode on or off, restoring the previous setting.
std::string capture(bool verbose_mode, const std::function<void()> &fn);

}  // namespace gac
