// The snapshot kinds the loader knows; each sets the descriptor and the load
// geometry for its kind. Internal to the image subsystem.
#pragma once

#include <cstdio>

void setup_cpc(FILE *f);
void setup_vice(FILE *f);
void setup_spectrum(FILE *f);
