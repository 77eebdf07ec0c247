// Amstrad CPC snapshot ("MV - SNA"): a 256-byte header, then memory from
// address 0. GAC's tables lie between 0x1B00 and 0xBFFF.
#include "image/formats.h"

const load_geometry cpc_sna = {&CPC, 0x1C00 /* file offset of 0x1B00 */, 0x1B00, 0xA500};

void setup_cpc(const snapshot_file &) { use_geometry(cpc_sna); }
