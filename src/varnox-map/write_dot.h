// The map written as a Graphviz graph.
#pragma once

#include <cstdio>

#include "map/map.h"

// Writes the map as one Graphviz digraph.
void write_dot(const game_map &m, FILE *out);
