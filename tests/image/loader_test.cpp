// Recognising the snapshot kind and loading the machine's memory from it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "game.h"
#include "image/image.h"
#include "paged_snapshots.h"
#include "run.h"

namespace {

using gac::bytes;
using memory = std::array<uint8_t, 65536>;

// Memory with a different, non-zero byte at nearly every address, so that a
// byte loaded from the wrong offset or one loaded where nothing should be
// shows up.
memory pattern() {
  memory m{};
  for (unsigned a = 0; a < m.size(); a++) m[a] = static_cast<uint8_t>(1 + (a * 7 + a / 256) % 255);
  return m;
}

std::string write_snapshot(const bytes &file, const std::string &name = "snapshot") {
  std::string path = gac::scratch_dir() + "/" + name;
  FILE *f = fopen(path.c_str(), "wb");
  fwrite(file.data(), 1, file.size(), f);
  fclose(f);
  return path;
}

bytes with_name_at(bytes file, size_t at, const char *name) {
  memcpy(file.data() + at, name, strlen(name));
  return file;
}

bytes resized(bytes file, size_t size) {
  file.resize(size, 0xEE);
  return file;
}

TEST(DetectType, ChoosesTheMachineAndTheLoadGeometry) {
  const memory mem = pattern();
  const struct {
    const char *name;
    bytes file;
    const platform_info *machine;
    uint16_t seekpos, mem_base, mem_size;
    const char *warning;
  } cases[] = {
      {"Spectrum", gac::spectrum_file(mem), &Spectrum, 7195, 0x5C00, 41984, ""},
      {"CPC", gac::cpc_file(mem), &CPC, 7168, 0x1B00, 42240, ""},
      {"CPC signature without its zero byte",
       with_name_at(gac::cpc_file(mem), 8, "X"), &Spectrum, 7195, 0x5C00, 41984, ""},
      {"VICE, module where VICE writes it", gac::vice_file(mem), &C64, 116, 0, 65535, ""},
      {"VICE, module at the last place searched", gac::vice_file(mem, 249), &C64, 275, 0,
       65535, ""},
      {"VICE, module past the search", gac::vice_file(mem, 250), &C64, 116, 0, 65535, ""},
      {"VICE, module named twice", with_name_at(gac::vice_file(mem, 120), 40, "C64MEM"), &C64,
       66, 0, 65535, ""},
      {"VICE signature without its 0x1A", with_name_at(gac::vice_file(mem), 18, "\x1b"),
       &Spectrum, 7195, 0x5C00, 41984, ""},
      {"VICE file shorter than its header", resized(gac::vice_file(mem, 60), 200), &C64, 86, 0,
       65535, "Warning: Failed to read C64 snapshot header\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    pfa = nullptr;
    seekpos = mem_base = mem_size = 0;
    testing::internal::CaptureStderr();
    detect_type({"snapshot", c.file.data(), c.file.size()});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warning);
    EXPECT_EQ(pfa, c.machine);
    EXPECT_EQ(seekpos, c.seekpos);
    EXPECT_EQ(mem_base, c.mem_base);
    EXPECT_EQ(mem_size, c.mem_size);
  }
}

TEST(Init, FillsExactlyTheMachinesLoadedRange) {
  const memory mem = pattern();
  const struct {
    const char *name;
    bytes file;
    unsigned from, to;  // image addresses loaded; to is one past the last
  } cases[] = {
      {"Spectrum, the screen skipped", gac::spectrum_file(mem), 0x5C00, 0x10000},
      {"Spectrum with bytes after memory", resized(gac::spectrum_file(mem), 49179 + 300), 0x5C00,
       0x10000},
      // The bytes after the CPC's 0xBFFF would be 0xC000 onwards.
      {"CPC with the rest of memory after it",
       [&] {
         bytes f = gac::cpc_file(mem);
         f.insert(f.end(), mem.begin() + 0xC000, mem.end());
         return f;
       }(),
       0x1B00, 0xC000},
      {"VICE, 0xFFFF never loaded", gac::vice_file(mem), 0x0000, 0xFFFF},
      {"VICE, module at 249", gac::vice_file(mem, 249), 0x0000, 0xFFFF},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    memset(sysram, 0, sizeof sysram);
    load_snapshot(write_snapshot(c.file).c_str());
    int wrong = 0;
    for (unsigned a = 0; a < 0x10000; a++) {
      uint8_t want = a >= c.from && a < c.to ? mem[a] : 0;
      if (sysram[a] != want && wrong++ < 5)
        ADD_FAILURE() << std::hex << "address 0x" << a << ": 0x" << +sysram[a] << ", want 0x"
                      << +want;
    }
    EXPECT_EQ(wrong, 0);
  }
}

// A file is read as .z80 by its name alone, in any letter case, and as .szx
// by its name or, under any other, by its "ZXST" signature; a .sna whose
// registers happen to begin with part of that signature stays a .sna. Either
// way a Spectrum's image holds its memory from 0x5C00 to 0xFFFF and nothing
// else.
TEST(LoadSnapshot, ReadsZ80FilesByTheirNamesAndSzxFilesByTheirNamesOrSignature) {
  const memory mem = pattern();
  const bytes sna = gac::spectrum_file(mem), z80 = gac::z80_file(mem, 3, true),
              szx = gac::szx_file(mem, true);
  const struct {
    const char *name;
    bytes file;
  } cases[] = {
      {"game.z80", z80},
      {"GAME.Z80", gac::z80_file(mem, 1, true)},
      {"game.Z80", gac::z80_file(mem, 2, false)},
      {"game.szx", szx},
      {"Game.SzX", gac::szx_file(mem, false)},
      {".z80", z80},
      {"game.z80.sna", sna},
      {"gamez80", sna},
      {"game.z8", sna},
      {"game.szx.bak", sna},
      {"szx.sna", szx},
      {"szx", gac::szx_file(mem, false)},
      {"szx.szx.bak", szx},
      {"zx.sna", with_name_at(sna, 0, "ZX")},
      {"zxs.sna", with_name_at(sna, 0, "ZXS")},
      {"zxst-lower-case.sna", with_name_at(sna, 0, "ZXSt")},
      {"zxst-one-byte-in.sna", with_name_at(sna, 1, "ZXST")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    memset(sysram, 0, sizeof sysram);
    pfa = nullptr;
    load_snapshot(write_snapshot(c.file, c.name).c_str());
    EXPECT_EQ(pfa, &Spectrum);
    EXPECT_EQ(mem_base, 0x5C00);
    EXPECT_EQ(mem_size, 0xA400);
    int wrong = 0;
    for (unsigned a = 0; a < 0x10000; a++) {
      uint8_t want = a >= 0x5C00 ? mem[a] : 0;
      if (sysram[a] != want && wrong++ < 5)
        ADD_FAILURE() << std::hex << "address 0x" << a << ": 0x" << +sysram[a] << ", want 0x"
                      << +want;
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
