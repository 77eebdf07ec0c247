// Pictures and font: the picture table in the Spectrum's encoding and in the
// CPC's and C64's, and a Spectrum game's custom character set as XBM.
#pragma once

#include <cstdint>

// The picture section, in the loaded machine's encoding.
void graphics();
void graphics_spectrum();
void graphics_c64();
void graphics_cpc();

// One picture's code: the Spectrum's from its count byte; the CPC's and the
// C64's from their palette, bounded by the record's length.
void show_gfx_spectrum(uint16_t addr);
void show_gfx_c64(uint16_t addr, int length);
void show_gfx_cpc(uint16_t addr, int length);

// The custom font section (Spectrum only).
void font();
// The byte with its bit order reversed.
uint8_t mirror(uint8_t b);
