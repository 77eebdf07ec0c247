// The snapshot kinds the loader knows, each recognised by its signature; each
// sets the descriptor and the load geometry for its kind. Internal to the
// image subsystem.
#pragma once

#include "image/image.h"

void setup_cpc(const snapshot_file &f);
void setup_vice(const snapshot_file &f);
void setup_spectrum(const snapshot_file &f);

// The Spectrum kinds that keep memory in 16 KB pages (.z80, .szx), recognised
// by the file's name, and the .szx by its signature too: each has its reader
// build the 48K memory map and puts 0x5C00 to 0xFFFF of it in the image, as a
// .sna load does; a file its reader refuses ends the run with the reader's
// message.
void load_z80(const snapshot_file &f);
void load_szx(const snapshot_file &f);

// Points the descriptor and the load geometry at one kind's.
void use_geometry(const load_geometry &g);
