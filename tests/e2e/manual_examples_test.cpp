// The manual pages' examples of output are the present example game's. Each
// such example (an .EX block) follows a comment that names the command it
// comes from, as run in the source tree after the README's build:
//
//   .\" output of: build/varnox -v build/examples/skerry.sna
//
// and each of its lines, roff's escapes read, must stand in that command's
// output, in the order given: within one output line (a long one may be
// shown over two), and "..." for the lines left out. A failure names the
// page, the line and the command, whose output gives the example afresh.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "roff.h"
#include "run.h"

namespace {

// The programs; each has its manual page, NAME.1, at the top of the source
// tree (those being written may not have one yet).
const char *const programs[] = {"varnox",      "varnox-print",   "varnox-map",
                                "varnox-play", "varnox-explore", "varnox-draw"};

std::vector<std::string> pages() {
  std::vector<std::string> found;
  for (const char *program : programs)
    if (gac::file_exists(std::string(VARNOX_SOURCE_DIR) + "/" + program + ".1"))
      found.push_back(std::string(program) + ".1");
  return found;
}
const std::string marker = ".\\\" output of: ";

struct example {
  std::string command;
  std::vector<std::pair<int, std::string>> lines;  // line number in the page, text
};

std::string page_text(const std::string &page) {
  return gac::read_file(std::string(VARNOX_SOURCE_DIR) + "/" + page);
}

std::vector<example> examples_of(const std::string &page) {
  std::vector<example> found;
  std::string text = page_text(page);
  bool waiting = false, inside = false;
  int number = 0;
  for (size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    number++;
    if (line.compare(0, marker.size(), marker) == 0) {
      found.push_back({line.substr(marker.size()), {}});
      waiting = true;
    } else if (waiting && line == ".EX") {
      waiting = false;
      inside = true;
    } else if (inside && line == ".EE") {
      inside = false;
    } else if (inside) {
      std::string s = gac::roff_shown(line);
      while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
      size_t first = s.find_first_not_of(" \t");
      if (first != std::string::npos && s.substr(first) != "...")
        found.back().lines.push_back({number, s.substr(first)});
    }
  }
  return found;
}

// The command's standard output, run as in the source tree: `build` is the
// build directory.
std::string output_of(const std::string &command) {
  std::string dir = gac::scratch_dir();
  std::filesystem::path build = std::filesystem::path(VARNOX_BIN).parent_path();
  std::filesystem::create_directory_symlink(build, dir + "/build");
  return gac::run_fed("/bin/sh", {"-c", "cd \"$0\" && " + command, dir}, "").out;
}

TEST(ManualPages, EveryExampleOfOutputIsThePresentExamplesOutput) {
  unsigned examples = 0;
  for (const std::string &page : pages()) {
    for (const example &e : examples_of(page)) {
      examples++;
      EXPECT_FALSE(e.lines.empty()) << page << ": no example after: " << e.command;
      std::string out = output_of(e.command);
      size_t from = 0;
      for (const auto &[number, text] : e.lines) {
        size_t at = out.find(text, from);
        if (at == std::string::npos) {
          ADD_FAILURE() << page << ":" << number << ": no longer in the output of `" << e.command
                        << "` (run in the source tree): " << text;
          break;
        }
        from = at + text.size();
      }
    }
  }
  EXPECT_GE(examples, 4u) << "every page has its examples of output marked";
}

// SEE ALSO names every other program, as roff writes a name: its hyphen
// escaped.
TEST(ManualPages, SeeAlsoNamesEveryOtherProgram) {
  for (const std::string &page : pages()) {
    std::string text = page_text(page);
    size_t see_also = text.find("\n.SH SEE ALSO\n");
    ASSERT_NE(see_also, std::string::npos) << page;
    std::string section = text.substr(see_also, text.find("\n.SH", see_also + 1) - see_also);
    for (std::string program : programs) {
      if (program + ".1" == page) continue;
      for (size_t at = program.find('-'); at != std::string::npos; at = program.find('-', at + 2))
        program.replace(at, 1, "\\-");
      EXPECT_NE(section.find(".BR " + program + " (1)"), std::string::npos)
          << page << ": SEE ALSO does not name " << program;
    }
  }
}

}  // namespace
