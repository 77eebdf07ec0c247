// The example game as .z80 and .szx files, listed by the real binary exactly
// as its .sna is, plain and verbose: converted by snapconv (an independent
// writer of both formats, from Debian's fuse-emulator-utils) where it is
// installed, and written by the test builder for what snapconv never writes
// (version 1 files, a 128K machine with the game's top page paged in).
// Damaged files are refused with the reader's message after the file's name,
// status 255 and no listing. A .szx is known by its signature too, under any
// name and through a pipe; a .z80 only by its name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game.h"
#include "paged_snapshots.h"
#include "run.h"

namespace {

using gac::bytes;
using gac::joined;
using memory = std::array<uint8_t, 65536>;

// The path of a program found on PATH, or "".
std::string on_path(const std::string &name) {
  const char *path = getenv("PATH");
  std::string dirs = path != nullptr ? path : "";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

std::string write(const std::string &path, const bytes &b) {
  gac::image(gac::machine::spectrum).write(path, b);
  return path;
}

// The example's memory, 0x4000 to 0xFFFF, as its .sna holds it.
memory example_memory() {
  std::string sna = gac::read_file(VARNOX_EXAMPLE_SNA);
  memory m{};
  for (size_t i = 0; i < 0xC000 && 27 + i < sna.size(); i++)
    m[0x4000 + i] = static_cast<uint8_t>(sna[27 + i]);
  return m;
}

std::vector<std::string> then(std::vector<std::string> a, const std::string &path) {
  a.push_back(path);
  return a;
}

void expect_lists_as_the_sna(const std::string &path) {
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "-v" : "plain");
    std::vector<std::string> a;
    if (verbose) a.push_back("-v");
    gac::outcome want = gac::run_varnox(then(a, VARNOX_EXAMPLE_SNA));
    gac::outcome got = gac::run_varnox(then(a, path));
    ASSERT_EQ(want.status, 0);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    EXPECT_TRUE(got.out == want.out) << path << " lists " << got.out.size()
                                     << " bytes unlike the .sna's " << want.out.size();
  }
  // The companions read it through the same loader.
  for (const char *companion : {VARNOX_PRINT_BIN, VARNOX_MAP_BIN}) {
    SCOPED_TRACE(companion);
    gac::outcome want = gac::run_binary(companion, {VARNOX_EXAMPLE_SNA});
    gac::outcome got = gac::run_binary(companion, {path});
    ASSERT_EQ(want.status, 0);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    EXPECT_TRUE(got.out == want.out) << path << " prints unlike the .sna";
  }
}

TEST(SpectrumFormats, SnapconvConversionsListAsTheSna) {
  const std::string snapconv = on_path("snapconv");
  if (snapconv.empty())
    GTEST_SKIP() << "snapconv is not installed (Debian package fuse-emulator-utils): the "
                    "example's .z80 and .szx conversions are not listed";
  const std::string d = gac::scratch_dir();
  const struct {
    const char *file;
    std::vector<std::string> options;
  } conversions[] = {
      {"skerry.z80", {}},
      {"skerry-compressed.z80", {"-c"}},
      {"skerry-stored.z80", {"-n"}},
      {"skerry.szx", {}},
      {"skerry-stored.szx", {"-n"}},
  };
  for (const auto &c : conversions) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> a = c.options;
    a.push_back(VARNOX_EXAMPLE_SNA);
    a.push_back(d + "/" + c.file);
    gac::outcome o = gac::run_binary(snapconv, a);
    ASSERT_EQ(o.status, 0) << "snapconv: " << o.err;
    expect_lists_as_the_sna(d + "/" + c.file);
  }
}

// A 128K machine's file whose page at 0xC000 is page 6 (port 0x7FFD's last
// value), holding the example's top 16 KB; the pages not paged in hold
// bytes of their own.
bytes z80_128k(const memory &mem) {
  gac::z80_header h;
  h.machine = 4;  // 128K
  h.last_7ffd = 0x16;
  bytes b = gac::z80_head(h);
  for (int n = 0; n < 8; n++) {
    bytes page = n == 5   ? gac::page_of(mem, 0x4000)
                 : n == 2 ? gac::page_of(mem, 0x8000)
                 : n == 6 ? gac::page_of(mem, 0xC000)
                          : bytes(gac::page_bytes, static_cast<uint8_t>(0xA0 + n));
    b = joined({b, gac::z80_block(n + 3, page, true)});
  }
  return b;
}

bytes szx_128k(const memory &mem) {
  return joined({gac::szx_head(2), gac::szx_ramp(0, bytes(gac::page_bytes, 0xA0), true),
                 gac::szx_ramp(6, gac::page_of(mem, 0xC000), true),
                 gac::szx_ramp(2, gac::page_of(mem, 0x8000), false),
                 gac::szx_ramp(5, gac::page_of(mem, 0x4000), true), gac::szx_spcr(0x06, 0)});
}

TEST(SpectrumFormats, HandMadeFilesListAsTheSna) {
  const memory mem = example_memory();
  const std::string d = gac::scratch_dir();
  const struct {
    const char *file;
    bytes contents;
  } cases[] = {
      {"skerry-v1.z80", gac::z80_file(mem, 1, true)},
      {"SKERRY-V1.Z80", gac::z80_file(mem, 1, false)},
      {"skerry-v2.z80", gac::z80_file(mem, 2, true)},
      {"skerry-128k.z80", z80_128k(mem)},
      {"skerry-128k.SZX", szx_128k(mem)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    expect_lists_as_the_sna(write(d + "/" + c.file, c.contents));
  }
}

TEST(SpectrumFormats, DamagedFilesAreRefused) {
  const memory mem = example_memory();
  const std::string d = gac::scratch_dir();
  const bytes v3 = gac::z80_file(mem, 3, true);
  const bytes head = gac::z80_head({});
  const bytes page = gac::page_of(mem, 0x4000);
  bytes garbled = gac::zlib_stream(page);
  for (size_t i = 2; i < garbled.size(); i++) garbled[i] ^= 0x5A;
  memory empty{};
  // Compressed runs of 255 bytes each.
  auto runs = [](int n) {
    bytes b;
    for (int i = 0; i < n; i++) b = joined({b, {0xED, 0xED, 0xFF, 0x01}});
    return b;
  };
  auto block5 = [](const bytes &contents) {
    return gac::z80_raw_block(static_cast<uint16_t>(contents.size()), 5, contents);
  };
  const bytes two_pages = joined({head, gac::z80_block(8, page, true), gac::z80_block(4, page, true)});
  const bytes szx = gac::szx_file(mem, true);
  const std::string sna = gac::read_file(VARNOX_EXAMPLE_SNA);
  const struct {
    const char *file;
    bytes contents;
    const char *message;
  } cases[] = {
      {"cut.z80", bytes(v3.begin(), v3.begin() + static_cast<long>(v3.size() / 2)),
       "Damaged .z80 snapshot: memory block runs past the end of the file"},
      {"overrun.z80", joined({two_pages, block5(runs(65))}),
       "Damaged .z80 snapshot: compressed block overruns its page"},
      {"short-block.z80", joined({two_pages, block5(runs(64))}),
       "Damaged .z80 snapshot: compressed block does not fill its page"},
      {"page.z80", joined({head, gac::z80_block(12, page, true)}),
       "Damaged .z80 snapshot: page number out of range"},
      {"empty.Z80", {}, "Damaged .z80 snapshot: header cut short"},
      {"skerry-sna.z80", bytes(sna.begin(), sna.end()),
       "Damaged .z80 snapshot: header length of no known version"},
      {"inflate.szx",
       joined({gac::szx_head(1), gac::szx_chunk("RAMP", joined({{1, 0, 5}, garbled}))}),
       "Damaged .szx snapshot: compressed page does not inflate"},
      {"chunk.szx", bytes(szx.begin(), szx.end() - 1),
       "Damaged .szx snapshot: chunk length past the end of the file"},
      {"short.szx", {'Z', 'X', 'S', 'T', 1}, "Damaged .szx snapshot: header cut short"},
      {"skerry-sna.szx", bytes(sna.begin(), sna.end()), "Not a .szx snapshot: no ZXST signature"},
      {"skerry-szx.z80", szx, "Damaged .z80 snapshot: memory cut short"},
      // The page held again is the same 16 KB, so that only its being there twice is wrong.
      {"twice.z80", joined({v3, gac::z80_block(4, gac::page_of(mem, 0x8000), false)}),
       "Damaged .z80 snapshot: two memory blocks of one page"},
      {"twice.szx", joined({szx, gac::szx_ramp(2, gac::page_of(mem, 0x8000), true)}),
       "Damaged .szx snapshot: two RAMP chunks of one page"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    std::string path = write(d + "/" + c.file, c.contents);
    gac::outcome o = gac::run_varnox({"-v", path});
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, path + ": " + c.message + "\n");
    EXPECT_EQ(o.status, 255);
  }
  // A sound file is then checked for GAC's tables, as a .sna is.
  gac::outcome o = gac::run_varnox({write(d + "/blank.szx", gac::szx_file(empty, true))});
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "Cannot identify this snapshot as a GAC adventure.\n");
  EXPECT_EQ(o.status, 255);
}


// A .szx is known by its "ZXST" signature: under a name of another kind, with
// no ending at all, and through standard input or a FIFO, it is listed, or
// refused, exactly as the file named .szx is (with its own path in the
// messages). A .sna whose registers begin with part of that signature stays a
// .sna.
TEST(SpectrumFormats, ASzxIsKnownByItsSignatureUnderAnyNameAndThroughAPipe) {
  const memory mem = example_memory();
  const std::string d = gac::scratch_dir();
  const std::string fifo = d + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string sna = gac::read_file(VARNOX_EXAMPLE_SNA);
  bytes zx_sna(sna.begin(), sna.end());
  memcpy(zx_sna.data(), "ZXSX", 4);  // registers I, L', H' and E'
  const struct {
    const char *name;
    bytes contents;
    const char *as;  // a name that makes it its kind
    bool lists;      // as the example's .sna does; otherwise refused
  } cases[] = {
      {"48K", gac::szx_file(mem, true), "game.szx", true},
      {"128K", szx_128k(mem), "game.SZX", true},
      {"a page held twice",
       joined({gac::szx_file(mem, true), gac::szx_ramp(0, gac::page_of(mem, 0xC000), false)}),
       "game.szx", false},
      {"the signature and a header cut short", {'Z', 'X', 'S', 'T', 1}, "game.szx", false},
      {"a .sna that begins \"ZXSX\"", zx_sna, "game.sna", true},
  };
  const gac::outcome example = gac::run_varnox({"-v", VARNOX_EXAMPLE_SNA});
  ASSERT_EQ(example.status, 0);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write(d + "/" + c.as, c.contents);
    const gac::outcome want = gac::run_varnox({"-v", path});
    if (c.lists) {
      ASSERT_EQ(want.status, 0) << want.err;
      EXPECT_TRUE(want.out == example.out) << "lists unlike the .sna";
    } else {
      ASSERT_EQ(want.status, 255);
      ASSERT_EQ(want.out, "");
    }
    auto named = [&](const std::string &other) {
      std::string err = want.err;
      for (size_t at; (at = err.find(path)) != std::string::npos;)
        err.replace(at, path.size(), other);
      return err;
    };
    const std::string input(c.contents.begin(), c.contents.end());
    const struct {
      const char *how;
      std::string path;
      gac::outcome got;
    } reads[] = {
        {"named as a .sna", d + "/other.sna",
         gac::run_varnox({"-v", write(d + "/other.sna", c.contents)})},
        {"with no ending", d + "/other", gac::run_varnox({"-v", write(d + "/other", c.contents)})},
        {"through standard input", "/dev/stdin", gac::run_varnox_fed({"-v", "/dev/stdin"}, input)},
        {"through a FIFO", fifo, gac::run_varnox_fed({"-v", fifo}, input, fifo)},
    };
    for (const auto &r : reads) {
      SCOPED_TRACE(r.how);
      EXPECT_TRUE(r.got.out == want.out) << r.got.out.size() << " bytes listed, not "
                                         << want.out.size() << "\n" << r.got.err;
      EXPECT_EQ(r.got.err, named(r.path));
      EXPECT_EQ(r.got.status, want.status);
    }
  }
}

// A .z80 has no signature: only its name makes it one. Under another name,
// or through standard input, it is taken for a .sna, of which the example's
// compressed file is too short; a FIFO named as a .z80 is read as one.
TEST(SpectrumFormats, AZ80IsKnownOnlyByItsName) {
  const bytes z80 = gac::z80_file(example_memory(), 3, true);
  const std::string input(z80.begin(), z80.end());
  const std::string d = gac::scratch_dir();
  const std::string other = write(d + "/game.sna", z80);
  const std::string fifo = d + "/game.z80";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const gac::outcome example = gac::run_varnox({VARNOX_EXAMPLE_SNA});
  ASSERT_EQ(example.status, 0);
  const struct {
    const char *how;
    std::string path;
    gac::outcome got;
    bool lists;  // as the example's .sna does; otherwise refused
  } reads[] = {
      {"named as a .sna", other, gac::run_varnox({other}), false},
      {"through standard input", "/dev/stdin", gac::run_varnox_fed({"/dev/stdin"}, input), false},
      {"through a FIFO named as a .z80", fifo, gac::run_varnox_fed({fifo}, input, fifo), true},
  };
  for (const auto &r : reads) {
    SCOPED_TRACE(r.how);
    EXPECT_TRUE(r.got.out == (r.lists ? example.out : "")) << r.got.out.size() << " bytes listed";
    EXPECT_EQ(r.got.err, r.lists ? "" : r.path + ": Unexpected EOF\n");
    EXPECT_EQ(r.got.status, r.lists ? 0 : 255);
  }
}

}  // namespace
