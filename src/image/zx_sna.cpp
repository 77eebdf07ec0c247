// ZX Spectrum 48K snapshot (.sna): a 27-byte header, then memory from 0x4000.
// The screen (0x4000 to 0x5BFF) is skipped; the rest of memory is loaded.
#include "image/formats.h"

const load_geometry spectrum_sna = {&Spectrum, 0x1C1B /* file offset of 0x5C00 */, 0x5C00,
                                    0xA400};

void setup_spectrum(const snapshot_file &) { use_geometry(spectrum_sna); }
