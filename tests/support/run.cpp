/*
 * Runs a program in a forked child whose standard output and error go to files in a new numbered
 * directory, then waits for it and reads the files back into an outcome. Because these are files,
 * not pipes, the parent can wait first and read afterwards without a full pipe stalling the child.
 * The directories share one root per process, made on first use and removed at normal exit.
 */
#include "run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef VARNOX_BIN
#error "VARNOX_BIN must name the varnox binary"
#endif

namespace gac {

namespace {

struct scratch_root {
  std::string path;
  scratch_root() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char tmpl[] = "/tmp/varnox-test-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = tmpl;
  }
  ~scratch_root() {
    std::error_code ec;
    // With ec, a failed removal is not thrown out of the destructor, which would terminate the
    // process.
    std::filesystem::remove_all(path, ec);
  }
};

scratch_root &root() {
  static scratch_root r;
  return r;
}

}  // namespace

std::string scratch_dir() {
  static int n = 0;
  std::string dir = root().path + "/" + std::to_string(++n);
  std::filesystem::create_directories(dir);
  return dir;
}

std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // A file that is missing or empty gives "".
  s << in.rdbuf();
  return s.str();
}

bool file_exists(const std::string &path) { return std::filesystem::exists(path); }

outcome run_varnox(const std::vector<std::string> &args, const std::string &stdout_path) {
  std::string dir = scratch_dir();
  std::string out_path = stdout_path.empty() ? dir + "/stdout" : stdout_path;
  std::string err_path = dir + "/stderr";
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int in = open("/dev/null", O_RDONLY);
    // _exit skips static destructors; exit would run the child's copy of ~scratch_root and delete
    // the parent's files.
    if (out < 0 || err < 0 || in < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char *> argv;
    std::string name = "varnox";
    argv.push_back(name.data());
    std::vector<std::string> copy = args;
    for (std::string &a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(VARNOX_BIN, argv.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  outcome o;
  // A caller's stdout_path may be a device, so it is not read back and out stays empty.
  o.out = stdout_path.empty() ? read_file(out_path) : "";
  o.err = read_file(err_path);
  // A child killed by a signal gives -1; one that could not set up or exec gives 127.
  o.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return o;
}

outcome run_binary(const std::string &path, const std::vector<std::string> &args) {
  std::string dir = scratch_dir();
  std::string out_path = dir + "/stdout";
  std::string err_path = dir + "/stderr";
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int in = open("/dev/null", O_RDONLY);
    if (out < 0 || err < 0 || in < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<std::string> copy = args;
    // The path goes in before any pointer is taken, as inserting moves the strings.
    copy.insert(copy.begin(), path);
    std::vector<char *> argv;
    for (std::string &a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  outcome o;
  o.out = read_file(out_path);
  o.err = read_file(err_path);
  o.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return o;
}

}  // namespace gac
