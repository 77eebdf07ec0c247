// The moves of the condition tables (to come).
#include "varnox-map/map_builder.h"

void read_moves(map_builder &) {}
