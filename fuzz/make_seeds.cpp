// Writes the fuzzers' seed corpora: small games on each machine, built as the
// tests build theirs, a few damaged variants, snapshot files around them (for
// the Spectrum also as .z80 and .szx files, with 128K and damaged ones), and
// the snapshots (.sna, .vsf) in two directories: the example game's seed both
// fuzzers, each loaded through the program's own loader for the listing
// fuzzer; the benchmark's seed the loader fuzzer only, as their full-memory
// images would make every listing input slow to run.
//   make_seeds LISTING_DIR LOADER_DIR EXAMPLE_DIR BENCH_DIR
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "chunks.h"
#include "game.h"
#include "image/image.h"
#include "paged_snapshots.h"

namespace {

using gac::machine;

std::string listing_dir, loader_dir;
int written = 0;

void write_file(const std::string &path, const gac::bytes &b) {
  FILE *f = fopen(path.c_str(), "wb");
  if (f == nullptr || fwrite(b.data(), 1, b.size(), f) != b.size() || fclose(f) != 0) {
    perror(path.c_str());
    exit(1);
  }
  written++;
}

fuzz::memory memory_of(const gac::image &g) {
  fuzz::memory m{};
  for (unsigned a = 0; a < m.size(); a++) m[a] = g.at(static_cast<uint16_t>(a));
  return m;
}

// A seed for each fuzzer: the image as chunks, and the machine's snapshot
// (a Spectrum's also as .z80 files of versions 1 and 3 and as a .szx).
void seed(const std::string &name, const gac::image &g) {
  write_file(listing_dir + "/" + name, fuzz::encode_chunks(memory_of(g)));
  write_file(loader_dir + "/" + name + (g.kind() == machine::c64 ? ".vsf" : ".sna"), g.snapshot());
  if (g.kind() != machine::spectrum) return;
  const fuzz::memory m = memory_of(g);
  write_file(loader_dir + "/" + name + "_v1.z80", gac::z80_file(m, 1, true));
  write_file(loader_dir + "/" + name + "_v3.z80", gac::z80_file(m, 3, true));
  write_file(loader_dir + "/" + name + ".szx", gac::szx_file(m, true));
}

// 128K .z80 and .szx files paged in three ways, and damaged ones.
void paged_edge_files(const std::string &d) {
  auto page = [](int n) { return gac::bytes(gac::page_bytes, static_cast<uint8_t>(n * 17)); };
  const struct {
    const char *name;
    uint8_t machine, last_7ffd, last_1ffd;  // .z80 machine codes
  } paging[] = {{"128k", 4, 0x07, 0}, {"plus2", 12, 0x32, 0}, {"plus3_all_ram", 7, 0, 0x05}};
  for (const auto &p : paging) {
    gac::z80_header h;
    h.machine = p.machine;
    h.extra_length = 55;
    h.last_7ffd = p.last_7ffd;
    h.last_1ffd = p.last_1ffd;
    gac::bytes z80 = gac::z80_head(h);
    for (int n = 0; n < 8; n++) z80 = gac::joined({z80, gac::z80_block(n + 3, page(n), n % 2 == 0)});
    write_file(d + p.name + ".z80", z80);
  }
  gac::bytes szx = gac::joined({gac::szx_head(5), gac::szx_spcr(0x03, 0x01)});
  for (int n = 0; n < 8; n++) szx = gac::joined({szx, gac::szx_ramp(n, page(n), n % 2 == 0)});
  write_file(d + "plus3.szx", szx);

  gac::bytes overrun = gac::joined({gac::z80_head({}), gac::z80_raw_block(8, 8, {0xED, 0xED, 0xFF, 0,
                                                                              0xED, 0xED, 0xFF, 0})});
  write_file(d + "block_short.z80", overrun);
  gac::bytes garbled = gac::szx_ramp(5, page(1), true);
  for (size_t i = 13; i < garbled.size(); i++) garbled[i] ^= 0x5A;
  write_file(d + "garbled.szx", gac::joined({gac::szx_head(1), garbled}));
  gac::bytes past_end = gac::szx_file(fuzz::memory{}, true);
  past_end.resize(past_end.size() - 1);
  write_file(d + "chunk_past_end.szx", past_end);
}

const char *pictures_for(machine m) {
  if (m == machine::spectrum)
    return "INK 7 PAPER 1 BORDER 2 PLOT 16 32 LINE 16 32 100 32 ELLIPSE 50 50 10 20 "
           "FILL 60 60 BGFILL 1 2 SHADE 3 4 RECT 10 10 200 100 BRIGHT 1 FLASH 0 CALL 300 #0a";
  return "INK 1 PLOT 16 32 LINE 16 32 100 32 ELLIPSE 50 50 10 20 FILL 60 60 SHADE 3 4 "
         "RECT 10 10 200 100 HMIRROR VMIRROR HFLIP VFLIP CALL 300 #00 #10";
}

// A game that fills every table, with condition code that uses every
// operation and gives verbose mode something to name.
gac::image full_game(machine m) {
  gac::image g(m);
  g.dictionary({"YOU", "ARE", "IN", "A", "DARK", "CAVE", "BRIGHT", "HALL", "BRASS", "LAMP",
                "GET", "TAKE", "DROP", "NORTH", "SOUTH", "QUICKLY", "IT", "IS", "TOO",
                "HEAVY", "OK"});
  g.verbs({{1, "GET"}, {1, "TAKE"}, {2, "DROP"}});
  g.nouns({{1, "LAMP"}, {2, "NORTH"}, {3, "SOUTH"}});
  g.adverbs({{1, "QUICKLY"}});
  g.messages({{1, "OK."}, {2, "It is too heavy!"}, {3, "You are in a dark cave, a dark cave."}});
  g.objects({{1, 2, 1, "A brass lamp."}, {2, 9, 0x7F00, "It."}});
  g.rooms({{1, 1, {{1, 2}, {3, 1}}, "You are in a dark cave."},
           {2, 2, {{2, 1}}, "You are in a bright hall."},
           {3, 0, {}, "Dark."}});
  g.high_priority(
      "PUSH 1 VERB PUSH 1 NOUN AND PUSH 1 GET PUSH 1 MESS END "
      "PUSH 2 PUSH 1 SWAP PUSH 1 PUSH 2 TO PUSH 1 PUSH 3 IN PUSH 1 ADVE PUSH 2 CONN END "
      "ROOM GOTO NO1 NO2 VBNO CTR DESC PUSH 5 PUSH 3 - RAND PRIN WITH WEIG HERE CARR CARR2 "
      "AT BRIN FIND OBJ DROP LIST OR NOT XOR HOLD SET RESE SET? RES? CSET DECR INCR EQU? "
      "LOOK < > = SAVE LOAD + TURN OP28 OP29 OKAY WAIT QUIT EXIT PICT TEXT STRE LF IF END");
  g.local({{1, "PUSH 2 NOUN PUSH 2 GOTO END"}, {2, "PUSH 3 NOUN PUSH 1 GOTO #40"}, {3, "END"}});
  g.low_priority("PUSH 2 MESS END PUSH 7 END MESS END");
  g.pictures({{1, pictures_for(m), {1, 2, 3, 4, 5, 6, 7, 8}}, {2, "INK 2 PLOT 1 2", {}}});
  g.start_room(1);
  if (m == machine::spectrum) {
    g.chars(0xF000);
    for (int i = 0; i < 768; i++) g.put_byte(static_cast<uint16_t>(0xF100 + i), static_cast<uint8_t>(i * 37));
  }
  return g;
}

// Damaged tables whose walks never reach their terminators.
gac::image damaged_game(machine m) {
  gac::image g = full_game(m);
  const gac::layout &l = g.where();
  // a message whose length brings the walk back to itself
  g.point(l.messages, g.place({1, 0xFE, 0x00, 0x08}));
  // a room whose length 0xFFFC leads back to it, with an endless exit list
  g.point(l.rooms, g.place({1, 0, 0xFC, 0xFF, 0, 0, 1, 1, 0, 1, 1, 0}));
  // a code block of PUSHes only, wrapping round the image
  g.point(l.hpcs, 0x0000);
  // a token without its last-character bit
  g.dictionary_at(g.place({3, 'A', 'B', 'C', 3, 'D', 'E', 'F'}), {"ABC", "DEF"});
  // a picture whose length leads back to it
  g.point(l.graphics, g.place({1, 0, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  g.put_word(static_cast<uint16_t>(g.word_at(l.graphics) + 2), m == machine::spectrum ? 0 : 0xFFFC);
  return g;
}

void loader_edge_files() {
  const std::string d = loader_dir + "/";
  write_file(d + "short19", gac::bytes(19, 'x'));
  write_file(d + "short20", gac::bytes(20, 'x'));
  gac::bytes cpc_sig = {'M', 'V', ' ', '-', ' ', 'S', 'N', 'A', 1};
  cpc_sig.resize(300, 0);
  write_file(d + "cpc_nine", cpc_sig);
  gac::image c64 = full_game(machine::c64);
  std::array<uint8_t, 65536> mem{};
  for (unsigned a = 0; a < mem.size(); a++) mem[a] = c64.at(static_cast<uint16_t>(a));
  for (int offset : {0, 19, 249, 250})
    write_file(d + "vice_module_" + std::to_string(offset), gac::vice_file(mem, offset));
  gac::bytes vice_short = gac::vice_file(mem);
  vice_short.resize(200);
  write_file(d + "vice_short", vice_short);
  paged_edge_files(d);
}

// A snapshot file as a loader seed and, if asked, its loaded image as a
// listing seed.
void seed_snapshot(const std::string &path, bool listing_too) {
  std::string name = std::filesystem::path(path).filename().string();
  std::filesystem::copy_file(path, loader_dir + "/" + name,
                             std::filesystem::copy_options::overwrite_existing);
  written++;
  if (!listing_too) return;
  memset(sysram, 0, sizeof sysram);  // as at the start of a run
  load_snapshot(path.c_str());
  fuzz::memory m;
  memcpy(m.data(), sysram, m.size());
  write_file(listing_dir + "/" + name, fuzz::encode_chunks(m));
}

void seed_snapshots(const char *dir, bool listing_too) {
  for (const auto &entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".sna" || entry.path().extension() == ".vsf")
      seed_snapshot(entry.path().string(), listing_too);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: %s LISTING_DIR LOADER_DIR EXAMPLE_DIR BENCH_DIR\n", argv[0]);
    return 2;
  }
  listing_dir = argv[1];
  loader_dir = argv[2];
  seed_snapshots(argv[3], true);
  seed_snapshots(argv[4], false);
  const std::pair<machine, const char *> machines[] = {
      {machine::spectrum, "spectrum"}, {machine::c64, "c64"}, {machine::cpc, "cpc"}};
  for (const auto &[m, name] : machines) {
    seed(std::string(name) + "_empty", gac::image(m));
    seed(std::string(name) + "_game", full_game(m));
    seed(std::string(name) + "_damaged", damaged_game(m));
  }
  loader_edge_files();
  printf("%d seeds\n", written);
  return 0;
}
