// SAVE through the real binary: it replaces a saved game, by writing the new
// one beside it and renaming it into place, and refuses every other file in
// its way (the snapshot being played under any name, a symbolic link, a file
// that is not a saved game) with the reason, leaving it as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "game.h"
#include "run.h"

namespace {

namespace fs = std::filesystem;

// One room; SAVE saves, anything else is a turn (and TURN goes on).
gac::image saving_game() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"AND", "THEN", "SAVE", "WAIT", "A", "ROOM", "PROMPT>"});
  g.verbs({{1, "SAVE"}, {2, "WAIT"}});
  g.messages({{240, "PROMPT>"}});
  g.rooms({{1, 0, {}, "A ROOM"}});
  g.low_priority(gac::condition_source("IF ( VERB ( 1 ) ) SAVE WAIT END "
                                       "IF ( VERB ( 2 ) ) WAIT END"));
  g.start_room(1);
  return g;
}

// The program run in dir, where SAVE writes, on the snapshot game.sna there;
// `limit` runs it under a file size limit of one 512-byte block, which no
// saved game fits into.
gac::outcome play_in(const std::string &dir, const std::string &input, bool limit = false) {
  char here[4096];
  EXPECT_NE(getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(chdir(dir.c_str()), 0);
  gac::outcome o =
      limit ? gac::run_fed("/bin/sh",
                           {"-c", "trap '' XFSZ; ulimit -f 1; exec \"$@\"", "sh",
                            VARNOX_PLAY_BIN, "game.sna"},
                           input)
            : gac::run_fed(VARNOX_PLAY_BIN, {"game.sna"}, input);
  EXPECT_EQ(chdir(here), 0);
  return o;
}

// A directory holding the game and a saved game of its first turn, "old".
std::string with_old_save() {
  std::string dir = gac::scratch_dir();
  saving_game().write(dir + "/game.sna");
  gac::outcome o = play_in(dir, "save\nold\n");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(gac::read_file(dir + "/old").substr(0, 8), "VXSAVE1\n");
  return dir;
}

std::string saved(const std::string &name) {
  return "\f\fA ROOM\n\nPROMPT>save\nFilename ?" + name + "\n\nPROMPT>";
}

std::string refused(const std::string &name, const std::string &why) {
  return "\f\fA ROOM\n\nPROMPT>save\nFilename ?" + name + "\n" + why +
         "\nPRESS A KEY\n\nPROMPT>";
}

std::vector<std::string> names_in(const std::string &dir) {
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Save, RefusesEveryFileThatIsNotASavedGameAndLeavesItAsItWas) {
  std::string dir = with_old_save();
  std::string snapshot = gac::read_file(dir + "/game.sna");
  fs::create_hard_link(dir + "/game.sna", dir + "/linked.sna");
  fs::create_symlink("old", dir + "/to-old");
  fs::create_symlink("missing", dir + "/dangling");
  std::ofstream(dir + "/notes.txt") << "my notes\n";
  std::ofstream(dir + "/short") << "VXSAVE";
  fs::create_directory(dir + "/folder");
  const struct {
    const char *name;
    const char *why;
  } cases[] = {
      {"game.sna", "Not saved: it is the game's snapshot"},
      {"linked.sna", "Not saved: it is the game's snapshot"},
      {"to-old", "Not saved: it is a symbolic link"},
      {"dangling", "Not saved: it is a symbolic link"},
      {"notes.txt", "Not saved: it is not a saved game"},
      {"short", "Not saved: it is not a saved game"},
      {"folder", "Not saved: it is not a saved game"},
  };
  std::string old = gac::read_file(dir + "/old");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    gac::outcome o = play_in(dir, std::string("save\n") + c.name + "\n\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, refused(c.name, c.why));
  }
  EXPECT_EQ(gac::read_file(dir + "/game.sna"), snapshot);
  EXPECT_EQ(gac::read_file(dir + "/notes.txt"), "my notes\n");
  EXPECT_EQ(gac::read_file(dir + "/short"), "VXSAVE");
  EXPECT_EQ(gac::read_file(dir + "/old"), old);
  EXPECT_TRUE(fs::is_symlink(dir + "/to-old"));
  EXPECT_FALSE(fs::exists(dir + "/missing"));
  EXPECT_EQ(names_in(dir), (std::vector<std::string>{"dangling", "folder", "game.sna",
                                                      "linked.sna", "notes.txt", "old", "short",
                                                      "to-old"}));
}

// A save over a save is a new file renamed into place: the name holds the
// new game, and another link to the old file still holds the old one.
TEST(Save, ReplacesASavedGameByRenamingANewFileOverIt) {
  std::string dir = with_old_save();
  std::string old = gac::read_file(dir + "/old");
  fs::create_hard_link(dir + "/old", dir + "/kept");
  gac::outcome o = play_in(dir, "wait\nsave\nold\n");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "\f\fA ROOM\n\nPROMPT>wait\n\nPROMPT>save\nFilename ?old\n\nPROMPT>");
  std::string now = gac::read_file(dir + "/old");
  ASSERT_EQ(now.size(), old.size());
  EXPECT_NE(now, old);  // saved a turn later
  EXPECT_EQ(gac::read_file(dir + "/kept"), old);
  EXPECT_EQ(names_in(dir), (std::vector<std::string>{"game.sna", "kept", "old"}));
  // A new name is simply written.
  o = play_in(dir, "save\nfresh\n");
  EXPECT_EQ(o.out, saved("fresh"));
  EXPECT_EQ(gac::read_file(dir + "/fresh"), old);
}

// A write that fails on the way (here the file size limit, as a full disk
// would) is reported, and leaves the old save whole and nothing beside it.
TEST(Save, AFailedWriteLeavesTheOldSaveAsItWas) {
  std::string dir = with_old_save();
  std::string old = gac::read_file(dir + "/old");
  gac::outcome o = play_in(dir, "wait\nsave\nold\n\n", true);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out,
            "\f\fA ROOM\n\nPROMPT>wait\n\nPROMPT>save\nFilename ?old\nFile too large\n"
            "PRESS A KEY\n\nPROMPT>");
  EXPECT_EQ(gac::read_file(dir + "/old"), old);
  EXPECT_EQ(names_in(dir), (std::vector<std::string>{"game.sna", "old"}));
}

}  // namespace
