// The companions' one command line, through the real binaries of each: the
// usage text made from each one's table of options, the version, both forms
// of -o, "--", and a usage error that says what was wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run.h"

namespace {

using args = std::vector<std::string>;

// One program under test. `name` is compared with what the binary prints about itself in its
// version line and usage errors, so it must be spelled as the binary spells it; `path` is what
// gets run.
struct program {
  std::string name, path;
};

// The order matters: the help test pairs entry i here with entry i of its expected texts. The
// names matter too, since a case's `only` and the check for "varnox-play" compare with them
// exactly.
const program companions[] = {
    {"varnox-print", VARNOX_PRINT_BIN},
    {"varnox-map", VARNOX_MAP_BIN},
    {"varnox-play", VARNOX_PLAY_BIN},
    {"varnox-explore", VARNOX_EXPLORE_BIN},
};

std::string example() { return VARNOX_EXAMPLE_SNA; }

// Opening with "wb" empties a file that is already there. The function has to return void, because
// ASSERT_NE leaves it with a bare return; that ends this helper alone, and the calling test runs
// on with the failure recorded.
void write_file(const std::string &path, const std::string &text) {
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
}

// Compares each usage text whole, so a new option, a reworded line or a shifted column in a
// program's table must be matched here. A program added to `companions` needs its text at the same
// index.
TEST(CompanionCommandLine, HelpShowsEveryOptionOfTheTable) {
  const std::string expected[] = {
      "Usage: varnox-print [--flat] [--xref] [-o FILE] SNAPSHOT\n"
      "Writes the GAC adventure in SNAPSHOT as GAC's editor printed it.\n"
      "  --flat     conditions without the brackets that show how the code groups\n"
      "  --xref     end with a cross-reference: where each number is used\n"
      "  -o FILE    write to FILE instead of standard output (-oFILE too)\n"
      "  --help     show this text and end\n"
      "  --version  show the version and end\n"
      "  --         end the options: what follows is the snapshot\n",
      "Usage: varnox-map [-o FILE] SNAPSHOT\n"
      "Writes the map of the GAC adventure in SNAPSHOT (a ZX Spectrum or Amstrad CPC\n"
      "snapshot, or a VICE Commodore 64 snapshot) as a Graphviz graph: its rooms, the\n"
      "room table's connections, and the moves the conditions make.\n"
      "  -o FILE    write to FILE instead of standard output (-oFILE too)\n"
      "  --help     show this text and end\n"
      "  --version  show the version and end\n"
      "  --         end the options: what follows is the snapshot\n"
      "To draw it: varnox-map game.sna | dot -Tsvg > map.svg\n",
      "Usage: varnox-play [--width N] [--seed N] [--trace] [-o FILE] SNAPSHOT\n"
      "Plays the GAC adventure in SNAPSHOT by GAC's own rules: on a terminal it prompts\n"
      "and reads commands; with a script on standard input it writes a transcript.\n"
      "  --width N  the text window's columns, 10 to 1000 (40)\n"
      "  --seed N   RAND's seed, 0 to 16777215 (off a terminal, 1)\n"
      "  --trace    trace each condition run, and what it changed, on standard error\n"
      "  -o FILE    write to FILE instead of standard output (-oFILE too)\n"
      "  --help     show this text and end\n"
      "  --version  show the version and end\n"
      "  --         end the options: what follows is the snapshot\n",
      "Usage: varnox-explore [--width N] [-o FILE] SNAPSHOT\n"
      "Writes the GAC adventure in SNAPSHOT (a ZX Spectrum or Amstrad CPC snapshot, or\n"
      "a VICE Commodore 64 snapshot) as one HTML page: its map, rooms, objects,\n"
      "messages, vocabulary and conditions, each number that names one a link to it.\n"
      "  --width N  the Play section's screen columns, 10 to 1000 (40)\n"
      "  -o FILE    write to FILE instead of standard output (-oFILE too)\n"
      "  --help     show this text and end\n"
      "  --version  show the version and end\n"
      "  --         end the options: what follows is the snapshot\n"
      "To read it: varnox-explore -o game.html game.sna, then open game.html.\n",
  };
  for (size_t i = 0; i < std::size(companions); i++) {
    const program &p = companions[i];
    SCOPED_TRACE(p.name);
    // --help acts where it stands, whatever else the line holds.
    gac::outcome help = gac::run_binary(p.path, {"--help", "-x", example(), example()});
    // The "-x" and the second snapshot that follow --help would each end in status 2 on their own,
    // so status 0 shows that neither was acted on.
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, expected[i]);
    EXPECT_EQ(help.err, "");
    gac::outcome version = gac::run_binary(p.path, {"--version"});
    EXPECT_EQ(version.status, 0);
    // The version number is written out here and has to change together with the programs' own.
    EXPECT_EQ(version.out, p.name + " (Varnox) 0.2\n");
    EXPECT_EQ(version.err, "");
  }
}

// Runs each case against every companion unless `only` names one: the 8 open cases run on all 4
// programs and the 6 others on one each, 38 runs in all.
TEST(CompanionCommandLine, AUsageErrorSaysWhatWasWrong) {
  const struct {
    args given;
    std::string what;  // the message's first line, after "PROGRAM: "
    std::string only;  // the one program the case is for, or "" for all
  } cases[] = {
      {{}, "no snapshot named", ""},
      {{"-x", example()}, "unknown option '-x'", ""},
      {{"--flatt", example()}, "unknown option '--flatt'", ""},
      {{"--flat=yes", example()}, "unknown option '--flat=yes'", ""},
      {{"--help=me", example()}, "unknown option '--help=me'", ""},
      {{example(), "b.sna"}, "more than one snapshot: 'b.sna'", ""},
      {{"--", example(), "b.sna"}, "more than one snapshot: 'b.sna'", ""},
      {{example(), "-o"}, "-o needs a file name", ""},
      {{"--flat"}, "no snapshot named", "varnox-print"},
      {{"--flat", example()}, "unknown option '--flat'", "varnox-map"},
      {{"--flat", example()}, "unknown option '--flat'", "varnox-play"},
      {{"--flat", example()}, "unknown option '--flat'", "varnox-explore"},
      {{"--width"}, "--width needs a number", "varnox-play"},
      {{"--width", "9", example()}, "--width takes a number from 10 to 1000, not '9'",
       "varnox-explore"},
  };
  for (const program &p : companions) {
    for (const auto &c : cases) {
      // A misspelt `only` matches no program, and its case would then be skipped everywhere
      // without a failure.
      if (!c.only.empty() && c.only != p.name) continue;
      SCOPED_TRACE(p.name + " " + testing::PrintToString(c.given));
      gac::outcome o = gac::run_binary(p.path, c.given);
      // Status 2 is kept for a wrong command line; a snapshot that can't be opened gives 255, as
      // the test of "--" below shows.
      EXPECT_EQ(o.status, 2);
      EXPECT_EQ(o.out, "");
      // For varnox-map given "-x" this expects "varnox-map: unknown option '-x'", then "Try
      // 'varnox-map --help'." on a line of its own.
      EXPECT_EQ(o.err, p.name + ": " + c.what + "\nTry '" + p.name + " --help'.\n");
    }
  }
}

// Takes one run to standard output as the yardstick and expects each form of -o to put the same
// bytes in its file. This relies on a program writing the same output every time for the same
// snapshot.
TEST(CompanionCommandLine, BothFormsOfOutputAndTheEndOfOptions) {
  for (const program &p : companions) {
    SCOPED_TRACE(p.name);
    std::string d = gac::scratch_dir();
    gac::outcome plain = gac::run_binary(p.path, {example()});
    // These two are assertions because every later comparison leans on `plain.out`: if it were
    // empty, an output file left empty would pass as equal.
    ASSERT_EQ(plain.status, 0);
    ASSERT_NE(plain.out, "");
    for (const args &a : {args{"-o", d + "/spaced.txt", example()},
                          args{"-o" + d + "/attached.txt", example()},
                          args{example(), "-o", d + "/after.txt"}}) {
      SCOPED_TRACE(a[0]);
      gac::outcome o = gac::run_binary(p.path, a);
      EXPECT_EQ(o.status, 0);
      // With -o nothing may reach standard output as well; the text belongs in the file alone.
      EXPECT_EQ(o.out, "");
      EXPECT_EQ(o.err, "");
    }
    for (const char *name : {"/spaced.txt", "/attached.txt", "/after.txt"})
      EXPECT_EQ(gac::read_file(d + name), plain.out);
    // After "--" an argument that looks like an option is the snapshot.
    gac::outcome dashed = gac::run_binary(p.path, {"--", "--version"});
    // 255 rather than 2: the command line was accepted, and the failure came from opening a file
    // called "--version". The expected message starts with that file's name, not the program's.
    EXPECT_EQ(dashed.status, 255);
    EXPECT_EQ(dashed.out, "");
    EXPECT_EQ(dashed.err, "--version: No such file or directory\n");
    // -o takes the next argument, whatever it looks like.
    gac::outcome named = gac::run_binary(p.path, {"-o", d + "/--help", example()});
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(gac::read_file(d + "/--help"), plain.out);
  }
}

// Holds the programs to reading the whole command line before they open the output file. Opening
// it as soon as -o is met would empty it before the later mistake is found.
TEST(CompanionCommandLine, ABadOptionAfterAnOutputFileLeavesTheFileAsItWas) {
  for (const program &p : companions) {
    SCOPED_TRACE(p.name);
    std::string d = gac::scratch_dir();
    std::string kept = d + "/notes.txt";
    write_file(kept, "my notes\n");
    // In each case -o is well formed and the mistake lies elsewhere: an unknown option, a second
    // snapshot, or no snapshot at all.
    std::vector<args> bad = {args{"-o", kept, "--flatt", example()},
                             args{"-o" + kept, example(), "b"}, args{"-o", kept}};
    // Added for a program that has --width, so that a bad value is tried as well as a bad option
    // name.
    if (p.name == "varnox-play") bad.push_back(args{"-o", kept, "--width", "abc", example()});
    for (const args &a : bad) {
      SCOPED_TRACE(testing::PrintToString(a));
      gac::outcome o = gac::run_binary(p.path, a);
      EXPECT_EQ(o.status, 2);
      // The file is written once per program and shared by its cases, so a case that damages it
      // makes the later ones fail too; the first failure reported is the one to look at.
      EXPECT_EQ(gac::read_file(kept), "my notes\n");
    }
  }
}

}  // namespace
