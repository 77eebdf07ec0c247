// The real binary: the options, the order of the listing's sections, and
// every way a run can be refused.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "capture.h"
#include "varnox/listing.h"
#include "game.h"
#include "run.h"

namespace {

using args = std::vector<std::string>;

// The expected standard output when all the sections are skipped, and the start of what listing()
// builds.
const std::string &header = gac::listing_header;

// Compared whole with standard error, so a change to the program's syntax text has to be repeated
// here to the character. It is expected whenever the command line itself is refused: an unknown
// option, an unknown skip letter or no path.
const std::string usage =
    "Syntax: varnox { options } SNA-file\n"
    "Options are:\n"
    "   -ofilename   Output to specified file\n"
    "   -sa          Skip adverbs\n"
    "   -sb          Skip beginning room\n"
    "   -sc          Skip local conditions\n"
    "   -sf          Skip custom font\n"
    "   -sg          Skip graphics\n"
    "   -sh          Skip high priority conditions\n"
    "   -sl          Skip low priority conditions\n"
    "   -sm          Skip messages\n"
    "   -sn          Skip nouns\n"
    "   -so          Skip objects\n"
    "   -sr          Skip rooms\n"
    "   -sv          Skip verbs\n"
    "   -v           Verbose output\n";

// Names the same twelve letters as the sections table below, so a new section needs an entry in
// both. The upper-case form is made from the character at index 2, so the entries must stay
// exactly three characters long.
const args all_skips = {"-sa", "-sb", "-sc", "-sf", "-sg", "-sh",
                        "-sl", "-sm", "-sn", "-so", "-sr", "-sv"};

// The listing's sections in the order they are written, with the letter that
// skips each.
const struct {
  // Lower case, because listing() looks it up in a string of lower-case letters.
  char letter;
  // The section's own function, linked into the test and run in this process. The tests therefore
  // compare the binary's choice and order of sections with the table and do not check the wording
  // inside a section.
  void (*list)();
} sections[] = {{'v', verbs},   {'n', nouns},   {'a', adverbs}, {'h', hpcs},
                {'c', lcs},     {'l', lpcs},    {'o', objects}, {'r', rooms},
                {'m', messages}, {'g', graphics}, {'b', begin},   {'f', font}};

// What the binary should write for this game: the header line, then every
// section not skipped, in order; the font only on the Spectrum.
std::string listing(const gac::image &g, const std::string &skipped = "", bool verbose = false) {
  // The section functions take no arguments and read the game from the program's global state, so
  // the image has to be loaded before the first capture. Loading on each call also lets a test
  // alternate between images of different machines.
  gac::load(g);
  std::string s = header;
  for (const auto &sec : sections) {
    // Any number of letters may be given: "a" drops the adverbs, and the default empty string
    // drops nothing.
    if (skipped.find(sec.letter) != std::string::npos) continue;
    // Calling font for the other machines would put text into the expected output that the binary
    // must not write there.
    if (sec.letter == 'f' && g.kind() != gac::machine::spectrum) continue;
    s += gac::capture(verbose, sec.list);
  }
  return s;
}

// A game with something in every section. CHARS is set on every machine, so
// that a font section where the machine has none would show.
gac::image game(gac::machine m) {
  gac::image g(m);
  if (m == gac::machine::spectrum) {
    // CHARS points 256 bytes below the first glyph, because the character set starts at code 32
    // and a glyph takes 8 bytes: 0xF000 + 32 * 8 = 0xF100.
    g.chars(0xF000);  // the character set at 0xF100
    // 96 glyphs of 8 bytes make 768. Multiplying by 37 and keeping the low byte gives a varied
    // pattern: i = 7 gives 259, stored as 3. As 37 is odd, no value repeats within 256 consecutive
    // bytes, so a glyph read from the wrong offset shows up.
    for (int i = 0; i < 768; i++)
      g.put_byte(static_cast<uint16_t>(0xF100 + i), static_cast<uint8_t>(i * 37));
  } else {
    // 23606 is the address of the Spectrum's CHARS system variable; on the CPC and the C64 it is
    // ordinary memory.
    g.put_word(23606, 0x7000);
  }
  // Covers the words of all the texts and word lists below, and of the long message list that the
  // full-device test puts in later.
  g.dictionary({"YOU", "ARE", "IN", "A", "DARK", "CAVE", "BRASS", "LAMP", "GET", "DROP", "NORTH",
                "SOUTH", "QUICKLY", "OK", "HALL"});
  g.verbs({{1, "GET"}, {2, "DROP"}});
  g.nouns({{1, "LAMP"}, {2, "NORTH"}, {3, "SOUTH"}});
  g.adverbs({{1, "QUICKLY"}});
  g.messages({{1, "OK."}, {2, "You are in a hall."}});
  g.objects({{1, 2, 1, "A brass lamp."}});
  g.rooms({{1, 1, {{1, 2}}, "You are in a dark cave."}, {2, 0, {{2, 1}}, "You are in a hall."}});
  g.high_priority("PUSH 1 VERB PUSH 1 NOUN AND PUSH 1 GET PUSH 1 MESS END");
  g.local({{1, "PUSH 2 NOUN PUSH 2 GOTO END"}});
  g.low_priority("PUSH 2 MESS END");
  // The other two machines get no pictures, yet graphics still runs for them in listing(), so
  // whatever it writes for a game without pictures is expected of the binary as well.
  if (m == gac::machine::spectrum) g.pictures({{1, "INK 7 PLOT 16 32 LINE 16 32 100 32", {}}});
  g.start_room(1);
  return g;
}

// Replaces a file already at that path and returns the path, so that a call can stand directly in
// a table of cases. The length comes from the vector, so zero bytes in a snapshot are kept.
std::string write(const std::string &path, const gac::bytes &file) {
  FILE *f = fopen(path.c_str(), "wb");
  fwrite(file.data(), 1, file.size(), f);
  fclose(f);
  return path;
}

// Works on its own copy, so the caller's snapshot stays whole. A size beyond the end would pad
// with zero bytes instead of cutting.
gac::bytes cut(gac::bytes file, size_t size) {
  file.resize(size);
  return file;
}

// The counter is wider than 16 bits on purpose: a uint16_t would wrap from 65535 to 0 and the loop
// would not end.
std::array<uint8_t, 65536> memory_of(const gac::image &g) {
  std::array<uint8_t, 65536> m{};
  for (unsigned a = 0; a < m.size(); a++) m[a] = g.at(static_cast<uint16_t>(a));
  return m;
}

// Returns a new list and leaves the given one alone, so all_skips can be reused. Calls nest:
// with(with(all_skips, "-o/dev/full"), path) puts the option before the path.
args with(const args &a, const std::string &last) {
  args r = a;
  r.push_back(last);
  return r;
}

TEST(RunSequence, ListsTheSectionsInOrderOnEveryMachine) {
  std::string d = gac::scratch_dir();
  const gac::image spectrum = game(gac::machine::spectrum), cpc = game(gac::machine::cpc),
                   c64 = game(gac::machine::c64);
  // The 500 extra bytes lie behind the memory image. The listing must equal that of the exact
  // file, so the reader may neither refuse them nor let them reach the game.
  gac::bytes longer = spectrum.snapshot();
  longer.resize(longer.size() + 500, 0x5A);
  // Several cases share one image but differ in the file made from it: the two Spectrum files must
  // give one listing, and so must the two C64 files although their module starts at different
  // offsets.
  const struct {
    const char *name;
    const gac::image &g;
    std::string path;
  } cases[] = {
      {"Spectrum", spectrum, write(d + "/zx.sna", spectrum.snapshot())},
      {"Spectrum with bytes after memory", spectrum, write(d + "/long.sna", longer)},
      {"CPC", cpc, write(d + "/cpc.sna", cpc.snapshot())},
      {"C64", c64, write(d + "/c64.vsf", c64.snapshot())},
      {"C64, module at 249", c64, write(d + "/c64b.vsf", gac::vice_file(memory_of(c64), 249))},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Skipping the font is tried on the CPC and the C64 too, where there is none to skip: the
    // option must be accepted and change nothing.
    for (std::string skip : {"", "f"}) {
      gac::outcome o = gac::run_varnox(skip.empty() ? args{c.path} : args{"-sf", c.path});
      EXPECT_EQ(o.out, listing(c.g, skip));
      EXPECT_EQ(o.err, "");
      EXPECT_EQ(o.status, 0);
    }
  }
}

TEST(RunSequence, EachSkipLetterInEitherCaseLeavesOutItsSectionAlone) {
  const gac::image g = game(gac::machine::spectrum);
  std::string path = write(gac::scratch_dir() + "/game.sna", g.snapshot());
  for (const auto &sec : sections) {
    std::string letter(1, sec.letter);
    // If a section were empty in this game, skipping it would change nothing and the comparison
    // below would pass even with the option ignored.
    ASSERT_NE(listing(g, letter), listing(g)) << "the fixture leaves " << letter << " empty";
    for (char c : {sec.letter, static_cast<char>(toupper(sec.letter))}) {
      SCOPED_TRACE(std::string("-s") + c);
      gac::outcome o = gac::run_varnox({std::string("-s") + c, path});
      EXPECT_EQ(o.out, listing(g, letter));
      EXPECT_EQ(o.err, "");
      EXPECT_EQ(o.status, 0);
    }
  }
}

// With nothing but the header expected, output from a section that ignored its letter in either
// case would show at once.
TEST(RunSequence, AllTwelveSkipLettersLeaveTheHeaderLineAlone) {
  const gac::image g = game(gac::machine::spectrum);
  std::string path = write(gac::scratch_dir() + "/game.sna", g.snapshot());
  // The three characters form one string, so "-sa" becomes "-SA": the s is raised as well as the
  // letter.
  args upper;
  for (const std::string &a : all_skips)
    upper.push_back({'-', 'S', static_cast<char>(toupper(a[2]))});
  for (const args &a : {all_skips, upper}) {
    gac::outcome o = gac::run_varnox(with(a, path));
    EXPECT_EQ(o.out, header);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
  }
}

TEST(CommandLine, OptionSpellingsAndPlaces) {
  std::string d = gac::scratch_dir();
  const gac::image g = game(gac::machine::spectrum);
  std::string path = write(d + "/game.sna", g.snapshot());
  // A game for another machine, whose listing has no font section, so the output would differ if
  // the binary took the second path instead of the first.
  std::string other = write(d + "/other.sna", game(gac::machine::cpc).snapshot());
  // Without a visible difference the cases for -v could not tell whether the option had been
  // obeyed.
  ASSERT_NE(listing(g, "", true), listing(g)) << "the fixture shows no verbose annotation";
  const struct {
    args a;
    // Letters in the form listing() takes, not the options as typed: "-sab" stands here as "a".
    std::string skipped;
    bool verbose;
  } cases[] = {
      {{"-sab", path}, "a", false},  // only the third character counts
      {{"-SA", path}, "a", false},
      {{"-sA", path}, "a", false},
      {{"-v", path}, "", true},
      {{"-V", path}, "", true},
      {{"-verbose", path}, "", true},
      {{path, "-v", "-sm"}, "m", true},     // options after the path
      {{path, "--", "-v"}, "", false},      // after "--", -v is a second path
      {{"--", path, "-v"}, "", false},
      {{"--", "--", path}, "", false},      // "--" is never a path
      {{path, "--", "--", "-sa"}, "", false},
      {{path, other}, "", false},           // the second path is ignored
      {{path, d + "/absent.sna"}, "", false},
  };
  for (const auto &c : cases) {
    std::string shown;
    for (const std::string &s : c.a) shown += s + " ";
    SCOPED_TRACE(shown);
    gac::outcome o = gac::run_varnox(c.a);
    EXPECT_EQ(o.out, listing(g, c.skipped, c.verbose));
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
  }
}

TEST(CommandLine, ListingFiles) {
  const gac::image g = game(gac::machine::spectrum);
  // Made once, before the runs: the binary is a separate process, so its runs cannot disturb this
  // text.
  const std::string full = listing(g);
  const struct {
    const char *name;
    std::vector<std::string> files;  // created in the test's directory as "f0", "f1", ...
    args a;                          // "@0" stands for file f0's path, "-o@0" for -o with it
    std::vector<std::string> want;   // each file's content afterwards
  } cases[] = {
      {"-o", {""}, {"-o@0", "@game"}, {full}},
      {"-O", {""}, {"-O@0", "@game"}, {full}},
      {"-o after the path", {""}, {"@game", "-o@0"}, {full}},
      {"an existing file is emptied first", {"old contents, longer than any listing line\n"},
       {"-o@0", "-sa", "-sb", "-sc", "-sf", "-sg", "-sh", "-sl", "-sm", "-sn", "-so", "-sr",
        "-sv", "@game"},
       {header}},
      {"two -o: the last one gets the listing", {"old\n", ""}, {"-o@0", "@game", "-o@1"},
       {"", full}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::string d = gac::scratch_dir();
    g.write(d + "/game");
    std::vector<std::string> paths;
    for (size_t i = 0; i < c.files.size(); i++) {
      paths.push_back(d + "/f" + std::to_string(i));
      const std::string &old = c.files[i];
      // An empty string means that the file is not created here, so the binary has to make it. A
      // file with old contents tests the emptying instead.
      if (!old.empty()) write(paths.back(), gac::bytes(old.begin(), old.end()));
    }
    args a;
    // Taken by value because the placeholder is replaced in place.
    for (std::string s : c.a) {
      // Text before the "@" is kept and the reference after it replaced: "-o@0" gives "-o"
      // followed by the path of f0, and "@game" gives the snapshot's path alone. An argument
      // without "@", such as "-sa", passes unchanged. A reference other than "game" must be a
      // number below the count of files, since it indexes paths.
      size_t at = s.find('@');
      if (at != std::string::npos) {
        std::string ref = s.substr(at + 1);
        s = s.substr(0, at) + (ref == "game" ? d + "/game" : paths[std::stoul(ref)]);
      }
      a.push_back(s);
    }
    gac::outcome o = gac::run_varnox(a);
    // The listing goes to the file instead of standard output, not to both.
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
    for (size_t i = 0; i < paths.size(); i++) {
      EXPECT_TRUE(gac::file_exists(paths[i])) << paths[i];
      // With two -o options the first file must exist and be empty, which shows that it was opened
      // and emptied although the listing went to the other.
      EXPECT_EQ(gac::read_file(paths[i]), c.want[i]) << paths[i];
    }
  }
}

// An -o file is opened by the scan but emptied only once the whole command
// line is known, and never when it is the snapshot itself: a slip such as
// -ogame.sna game.sna must not destroy the game, and a mistyped option after
// -onotes.txt must not cost the notes.
TEST(CommandLine, OutputFilesAreEmptiedOnlyOnceTheScanSucceedsAndNeverTheSnapshot) {
  const gac::image g = game(gac::machine::spectrum);
  const std::string full = listing(g);
  const std::string notes = "my notes, which the listing must not cost\n";
  const std::string refused = ": Not overwritten: it is the snapshot being listed.\n";
  // The leading control character keeps this marker apart from any content a case expects. The hex
  // escape ends at the k; a word starting with a letter from a to f would be swallowed into it.
  const std::string kept = "\x01kept";  // the file holds what it held before the run
  // What decides the fate of the notes is when the run fails. An unknown option, a missing path or
  // an -o file that cannot be opened stops it before the emptying, so they are kept. A snapshot
  // that cannot be opened is found out afterwards, so they are expected to be empty.
  const struct {
    const char *name;
    args a;            // "@game", "@notes", ... stand for the files' paths
    std::string err;   // "@..." at its start stands for that path
    int status;
    // Files left out of the map are not checked, so a case lists those whose fate it is about.
    std::map<std::string, std::string> after;  // each file's content, or kept
  } cases[] = {
      {"-o names the snapshot", {"-o@game", "@game"}, "@game" + refused, 255, {{"game", kept}}},
      {"-o names the snapshot, after its path", {"@game", "-o@game"}, "@game" + refused, 255,
       {{"game", kept}}},
      {"-o names a hard link to the snapshot", {"-o@link", "@game"}, "@link" + refused, 255,
       {{"game", kept}, {"link", kept}}},
      {"the snapshot is named by a hard link to the -o file", {"-o@game", "@link"},
       "@game" + refused, 255, {{"game", kept}}},
      {"-o names a symbolic link to the snapshot", {"@game", "-o@symlink"}, "@symlink" + refused,
       255, {{"game", kept}}},
      {"the snapshot is the first of two -o files", {"-o@game", "-o@notes", "@game"},
       "@game" + refused, 255, {{"game", kept}, {"notes", kept}}},
      {"the snapshot is the second of two -o files", {"-o@notes", "-o@game", "@game"},
       "@game" + refused, 255, {{"game", kept}, {"notes", kept}}},
      {"an existing -o file, then an unknown option", {"-o@notes", "-x", "@game"}, usage, 255,
       {{"notes", kept}}},
      {"an existing -o file, then no path", {"-o@notes", "-v"}, usage, 255, {{"notes", kept}}},
      {"an existing -o file, then one that cannot be opened",
       {"-o@notes", "-o@missing/out.txt", "@game"}, "@missing/out.txt: No such file or directory\n",
       255, {{"notes", kept}}},
      {"an existing -o file, then a snapshot that cannot be opened", {"-o@notes", "@absent.sna"},
       "@absent.sna: No such file or directory\n", 255, {{"notes", ""}}},
      {"two existing -o files: both emptied, the listing in the last",
       {"-o@notes", "@game", "-o@others"}, "", 0, {{"notes", ""}, {"others", full}}},
      {"the same file named twice", {"-o@notes", "-o@notes", "@game"}, "", 0, {{"notes", full}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::string d = gac::scratch_dir();
    // Turns "@game" into the path of game in this case's directory. Anything without a leading
    // "@", including "-x" and the empty string, comes back as it was.
    auto path = [&](const std::string &s) {
      return s.size() > 1 && s[0] == '@' ? d + "/" + s.substr(1) : s;
    };
    g.write(d + "/game");
    const std::string game_bytes = gac::read_file(d + "/game");
    // A hard link is the same file under a second name, so comparing paths as text would miss it.
    // It can be made only once the game file exists.
    ASSERT_EQ(link((d + "/game").c_str(), (d + "/link").c_str()), 0);
    // The target is relative and is resolved from the link's own directory, so it reaches the game
    // beside it.
    ASSERT_EQ(symlink("game", (d + "/symlink").c_str()), 0);
    write(d + "/notes", gac::bytes(notes.begin(), notes.end()));
    write(d + "/others", gac::bytes(notes.begin(), notes.end()));
    // What a file marked as kept is compared with. Such a file needs an entry here, or at() below
    // throws.
    const std::map<std::string, std::string> before = {
        {"game", game_bytes}, {"link", game_bytes}, {"notes", notes}, {"others", notes}};
    args a;
    // The placeholder of an -o option starts after its two letters, so these are taken off first
    // and put back: "-o@notes" becomes "-o" and the path of notes. In "-o@missing/out.txt" the
    // directory is deliberately one that does not exist.
    for (const std::string &s : c.a)
      a.push_back(s.rfind("-o", 0) == 0 ? "-o" + path(s.substr(2)) : path(s));
    std::string err = c.err;
    if (!err.empty() && err[0] == '@') {
      // The path runs up to the first colon and the rest of the message is kept. The syntax text
      // does not start with "@", so it skips this step.
      size_t colon = err.find(':');
      err = path(err.substr(0, colon)) + err.substr(colon);
    }
    gac::outcome o = gac::run_varnox(a);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, err);
    EXPECT_EQ(o.status, c.status);
    for (const auto &[file, want] : c.after) {
      // Compared whole but not printed: a snapshot is 48 KB of bytes.
      const std::string now = gac::read_file(d + "/" + file);
      const std::string &expected = want == kept ? before.at(file) : want;
      EXPECT_TRUE(now == expected) << file << " holds " << now.size() << " bytes, not the "
                                   << expected.size() << (want == kept ? " it held" : " wanted");
    }
  }
}

// A snapshot read from a pipe, as in `unzip -p games.zip game.sna | varnox
// /dev/stdin` or through a FIFO, is the same bytes as a file: it lists, and
// is refused, exactly as the file is (with its own path in the messages).
TEST(CommandLine, ASnapshotThroughAPipeOrAFifoIsReadAsTheSameBytesInAFile) {
  std::string d = gac::scratch_dir();
  const std::string fifo = d + "/fifo";
  // Must exist before the binary is given its path; one FIFO serves all the cases in turn.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  gac::bytes longer = game(gac::machine::spectrum).snapshot();
  longer.resize(longer.size() + 5000, 0x5A);
  gac::image not_gac = game(gac::machine::c64);
  not_gac.put_byte(not_gac.where().magic, 'X');  // no punctuation table
  const struct {
    const char *name;
    gac::bytes file;
    bool lists;  // a game that lists, rather than a refusal
  } cases[] = {
      {"Spectrum", game(gac::machine::spectrum).snapshot(), true},
      {"CPC", game(gac::machine::cpc).snapshot(), true},
      {"C64", game(gac::machine::c64).snapshot(), true},
      {"Spectrum with bytes after memory", longer, true},
      {"19 bytes", gac::bytes(19, 0), false},
      {"20 bytes", gac::bytes(20, 0), false},
      {"a CPC file one byte short", cut(game(gac::machine::cpc).snapshot(), 49407), false},
      {"a VICE file shorter than its header", cut(game(gac::machine::c64).snapshot(), 255),
       false},
      {"not a GAC game", not_gac.snapshot(), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write(d + "/snapshot", c.file);
    // Built from the whole range of bytes and not as a C string, which would stop at the first
    // zero byte.
    const std::string bytes(c.file.begin(), c.file.end());
    for (const args &options : {args{}, args{"-v"}}) {
      SCOPED_TRACE(options.empty() ? "plain" : "-v");
      // The run on the plain file sets the standard: the piped runs are compared with its output,
      // messages and status.
      gac::outcome from_file = gac::run_varnox(with(options, path));
      if (c.lists) {
        // Guards against two equal failures passing as agreement: a game meant to list must
        // succeed and write more than the header.
        ASSERT_EQ(from_file.status, 0) << from_file.err;
        ASSERT_NE(from_file.out, header);
      } else {
        ASSERT_EQ(from_file.status, 255);
      }
      // The messages that name the snapshot name it by the path given.
      auto named = [&](const std::string &name) {
        std::string err = from_file.err;
        // Replaces all occurrences of the file's path. The loop ends because neither "/dev/stdin"
        // nor the FIFO's path contains the path being replaced; a name that did would be found
        // again forever.
        for (size_t at; (at = err.find(path)) != std::string::npos;) err.replace(at, path.size(), name);
        return err;
      };
      // The FIFO's path is needed twice, as the snapshot argument and as the place to feed the
      // bytes. For standard input the second is left empty.
      const struct {
        const char *how;
        std::string arg, fifo;
      } feeds[] = {{"standard input", "/dev/stdin", ""}, {"a FIFO", fifo, fifo}};
      for (const auto &f : feeds) {
        SCOPED_TRACE(f.how);
        gac::outcome o = gac::run_varnox_fed(with(options, f.arg), bytes, f.fifo);
        EXPECT_TRUE(o.out == from_file.out) << "the listings differ: " << o.out.size() << " bytes, not "
                                            << from_file.out.size() << "\n" << o.err;
        // A warning or refusal has to match too, with the name given on this command line in place
        // of the file's.
        EXPECT_EQ(o.err, named(f.arg));
        EXPECT_EQ(o.status, from_file.status);
      }
    }
  }
}

TEST(CommandLine, AListingThatCannotBeWrittenIsAFailure) {
  gac::image g = game(gac::machine::spectrum);
  // Enough messages that the listing overflows the output buffer several
  // times, so that writes fail while the sections run, not only at the end.
  std::vector<gac::message> many;
  // 300 messages of one short sentence; the assertion below checks that they really exceed twice
  // the buffer size.
  for (int n = 1; n <= 300; n++) many.push_back({n, "You are in a dark cave."});
  g.messages(many);
  std::string path = write(gac::scratch_dir() + "/game.sna", g.snapshot());
  ASSERT_GT(listing(g).size(), 2u * BUFSIZ);
  // Writes to /dev/full fail with the error for a full device. With all sections skipped there is
  // one short line, which fits in the buffer, so that failure comes to light when the buffer is
  // flushed. The whole listing fails earlier, yet must give the same single message and status.
  const struct {
    args a;
    std::string stdout_path;
    std::string err;
  } cases[] = {
      {{path}, "/dev/full", "standard output: No space left on device\n"},
      {with(all_skips, path), "/dev/full", "standard output: No space left on device\n"},
      {{"-o/dev/full", path}, "", "/dev/full: No space left on device\n"},
      {with(with(all_skips, "-o/dev/full"), path), "", "/dev/full: No space left on device\n"},
  };
  for (const auto &c : cases) {
    // Tells the cases apart by argument count: a whole listing takes one or two arguments, while
    // the twelve skips bring the others to 13 or 14.
    SCOPED_TRACE(c.a.size() > 2 ? "header line alone" : "whole listing");
    SCOPED_TRACE(c.err);
    gac::outcome o = gac::run_varnox(c.a, c.stdout_path);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.status, 255);
  }
}

TEST(Refusals, EveryFailureEndsWithItsMessageStatus255AndNoListing) {
  std::string d = gac::scratch_dir();
  // Images without any game content are enough, since these runs must stop before a section is
  // listed.
  gac::image spectrum(gac::machine::spectrum), cpc(gac::machine::cpc), c64(gac::machine::c64);
  std::string good = write(d + "/game.sna", spectrum.snapshot());
  auto file = [&](const std::string &name, const gac::bytes &b) {
    return write(d + "/" + name, b);
  };
  // Takes the image by value, so the three originals stay intact. The exclusive or is certain to
  // change the byte, whatever it holds, and by a single bit, so a check that tolerated near
  // matches would be caught.
  auto one_byte_off = [](gac::image g) {
    uint16_t at = static_cast<uint16_t>(g.where().magic + 3);  // the comma
    g.put_byte(at, static_cast<uint8_t>(g.at(at) ^ 0x01));
    return g.snapshot();
  };
  gac::bytes not_cpc = cpc.snapshot();
  // Spoils the zero byte that follows the eight characters of the CPC signature. The file is then
  // taken for a Spectrum one, so the refusal comes from the game check and not from the format
  // check.
  not_cpc[8] = 'X';
  // This follows the snapshot's path, while the next message stands alone without one. The third
  // is used both after a path and by itself, as an empty file name leaves nothing to print before
  // it.
  const std::string eof = ": Unexpected EOF\n";
  const std::string bad_game = "Cannot identify this snapshot as a GAC adventure.\n";
  const std::string no_such = "No such file or directory\n";
  // The two sides of a limit: 19 bytes are too few to tell the format, while 20 get past that and
  // then run out of data.
  std::string f19 = file("19.sna", gac::bytes(19, 0)), f20 = file("20.sna", gac::bytes(20, 0));
  // A 48K Spectrum snapshot is 27 bytes of registers and 49152 of memory, 49179 in all, so this
  // lacks the last byte.
  std::string zx_short = file("zx.sna", cut(spectrum.snapshot(), 49178));
  // A CPC file is a 256-byte header and 49152 bytes of memory, 49408 in all, so this too lacks its
  // last byte.
  std::string cpc_short = file("cpc.sna", cut(cpc.snapshot(), 49407));
  std::string vice_tiny = file("tiny.vsf", cut(c64.snapshot(), 255));
  std::string vice_short = file("c64.vsf", cut(c64.snapshot(), 116 + 65534));
  // Not created here: the binary makes it while scanning, before it meets the unknown option that
  // follows.
  std::string listing_file = d + "/listing.txt";

  const struct {
    const char *name;
    args a;
    std::string err;
    std::vector<std::string> empty;   // files that must exist and be empty
    // For "-o" with its name apart, the name after it counts as a separate argument, so no file
    // may appear under it.
    std::vector<std::string> absent;  // files that must not have been made
  } cases[] = {
      {"no arguments", {}, usage, {}, {}},
      {"an unknown option", {"-x", good}, usage, {}, {}},
      {"an unknown option in capitals", {"-Q", good}, usage, {}, {}},
      {"\"-\" alone", {"-", good}, usage, {}, {}},
      {"\"--\" and more", {"--x", good}, usage, {}, {}},
      {"an unknown option after the path", {good, "-k"}, usage, {}, {}},
      {"an unknown option after -o", {"-o" + listing_file, "-k", good}, usage, {listing_file}, {}},
      {"-s alone", {"-s", good}, usage, {}, {}},
      {"-s with a letter it does not know", {"-sx", good}, usage, {}, {}},
      {"-s with a capital it does not know", {"-SX", good}, usage, {}, {}},
      {"no path", {"-v", "-sa"}, usage, {}, {}},
      {"no path but \"--\"", {"--"}, usage, {}, {}},
      {"an -o file in a missing directory", {"-o" + d + "/missing/out.txt", good},
       d + "/missing/out.txt: " + no_such, {}, {}},
      {"-o with nothing attached", {"-o", good}, no_such, {}, {}},
      {"-o with its name apart", {"-o", d + "/foo", good}, no_such, {}, {d + "/foo"}},
      {"a missing snapshot", {d + "/absent.sna"}, d + "/absent.sna: " + no_such, {}, {}},
      {"an empty snapshot path", {""}, no_such, {}, {}},
      {"after \"--\", -v is the snapshot's path", {"--", "-v"}, "-v: " + no_such, {}, {}},
      {"a directory", {d}, d + ": Cannot identify file format.\n", {}, {}},
      {"a file of 19 bytes", {f19}, f19 + ": Cannot identify file format.\n", {}, {}},
      {"a file of 20 bytes", {f20}, f20 + eof, {}, {}},
      {"a Spectrum file one byte short", {zx_short}, zx_short + eof, {}, {}},
      {"a CPC file one byte short", {cpc_short}, cpc_short + eof, {}, {}},
      {"a VICE file shorter than its header", {vice_tiny},
       "Warning: Failed to read C64 snapshot header\n" + vice_tiny + eof, {}, {}},
      {"a VICE file one byte short", {vice_short}, vice_short + eof, {}, {}},
      {"a Spectrum punctuation table one byte off", {file("p.sna", one_byte_off(spectrum))},
       bad_game, {}, {}},
      {"a CPC punctuation table one byte off", {file("p.cpc", one_byte_off(cpc))}, bad_game, {},
       {}},
      {"a C64 punctuation table one byte off", {file("p.vsf", one_byte_off(c64))}, bad_game, {},
       {}},
      {"a CPC signature without its zero byte, read as a Spectrum file",
       {file("notcpc.sna", not_cpc)}, bad_game, {}, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // As given, and again with an -o file named first: it must be made and
    // stay empty.
    for (bool first_o : {false, true}) {
      // A fresh directory for each run, so the file cannot be left over from an earlier one.
      std::string before = gac::scratch_dir() + "/before.txt";
      args a = c.a;
      // Put first so that the scan opens it before reaching the argument that fails. The expected
      // message stays the same, even for the case without arguments, which still has no path.
      if (first_o) a.insert(a.begin(), "-o" + before);
      SCOPED_TRACE(first_o ? "after -o" : "without -o");
      gac::outcome o = gac::run_varnox(a);
      EXPECT_EQ(o.out, "");
      EXPECT_EQ(o.err, c.err);
      EXPECT_EQ(o.status, 255);
      // A copy, as the table is constant and the extra file belongs to this run alone.
      std::vector<std::string> empty = c.empty;
      if (first_o) empty.push_back(before);
      for (const std::string &f : empty) {
        // Checked apart from the content, so that a file that was not made is reported as missing
        // and not just as empty.
        EXPECT_TRUE(gac::file_exists(f)) << f;
        EXPECT_EQ(gac::read_file(f), "") << f;
      }
      for (const std::string &f : c.absent) EXPECT_FALSE(gac::file_exists(f)) << f;
    }
  }
}

}  // namespace
