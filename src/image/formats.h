// The snapshot kinds the loader knows, each recognised by its signature; each
// sets the descriptor and the load geometry for its kind. Internal to the
// image subsystem.
#pragma once

#include "image/image.h"

void setup_cpc(const snapshot_file &f);
void setup_vice(const snapshot_file &f);
void setup_spectrum(const snapshot_file &f);

// Points the descriptor and the load geometry at one kind's.
void use_geometry(const load_geometry &g);
