// Runs the real varnox binary and captures everything it did.
#pragma once

#include <string>
#include <vector>

namespace gac {

struct outcome {
  std::string out;  // standard output
  std::string err;  // standard error
  int status;       // exit status, 0 to 255; -1 if it did not exit normally
};

// Runs varnox with these arguments (argv[0] is "varnox"). Standard output
// goes to stdout_path when one is given, e.g. "/dev/full".
outcome run_varnox(const std::vector<std::string> &args, const std::string &stdout_path = "");

// Runs varnox as run_varnox does while another process writes `input` into a
// pipe: varnox's standard input when fifo is empty, otherwise the FIFO at that
// path, which the caller has made.
outcome run_varnox_fed(const std::vector<std::string> &args, const std::string &input,
                       const std::string &fifo = "");

// Runs another program built with the project as run_varnox_fed does, with
// `input` on its standard input.
outcome run_fed(const std::string &path, const std::vector<std::string> &args,
                const std::string &input);

// Runs varnox with its standard output on a pipe (terminal false) or on a
// pseudo-terminal that passes every byte through unchanged (terminal true),
// and returns what came through; standard error is kept in the outcome.
outcome run_varnox_through(bool terminal, const std::vector<std::string> &args);
// The same for another program built with the project.
outcome run_through(const std::string &path, bool terminal, const std::vector<std::string> &args);

// Runs another program built with the project (argv[0] is its path), with
// standard input from /dev/null, and captures what it did; standard output
// goes to stdout_path when one is given.
outcome run_binary(const std::string &path, const std::vector<std::string> &args,
                   const std::string &stdout_path = "");

// Runs a program built with the project as run_binary does, but with the
// standard descriptors in `closed` closed when it starts (what it writes to
// one of them is lost).
outcome run_without(const std::string &path, const std::vector<std::string> &args,
                    const std::vector<int> &closed);

// The listing's first line.
extern const std::string listing_header;

// The options that skip every section but those whose -s letters are in keep.
std::vector<std::string> skip_all_but(const std::string &keep);

// An image address as the listing writes it: four lower-case hex digits.
std::string hex4(unsigned addr);

// A fresh directory for one test's files, removed with its contents at exit.
std::string scratch_dir();
std::string read_file(const std::string &path);
bool file_exists(const std::string &path);

}  // namespace gac
