// The companions' command line: each companion's own options and the ones
// they all have, in tables from which the usage text is made.
#include "cli/command_line.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "image/image.h"

namespace {

const char *const version = VARNOX_VERSION;

// What the options every companion has do, once found.
enum class common_action { output, help, version, end_options };

struct common_option {
  cli_option shown;
  common_action action;
};

const common_option common_options[] = {
    {{"-o", "FILE", "a file name", "write to FILE instead of standard output (-oFILE too)",
      nullptr, nullptr},
     common_action::output},
    {{"--help", nullptr, nullptr, "show this text and end", nullptr, nullptr},
     common_action::help},
    {{"--version", nullptr, nullptr, "show the version and end", nullptr, nullptr},
     common_action::version},
    {{"--", nullptr, nullptr, "end the options: what follows is the snapshot", nullptr, nullptr},
     common_action::end_options},
};

std::string shown_name(const cli_option &o) {
  return o.argument == nullptr ? std::string(o.name) : std::string(o.name) + " " + o.argument;
}

std::string usage_text(const companion &c) {
  std::string text = std::string("Usage: ") + c.name;
  for (const cli_option &o : c.options) text += " [" + shown_name(o) + "]";
  text += " [-o FILE] SNAPSHOT";
  if (c.operand != nullptr) text += std::string(" [") + c.operand + "]";
  text += "\n";
  text += c.summary;
  // Every help line starts in one column, two spaces past the longest name.
  size_t width = 0;
  for (const cli_option &o : c.options) width = std::max(width, shown_name(o).size());
  for (const common_option &o : common_options)
    width = std::max(width, shown_name(o.shown).size());
  auto line = [&](const cli_option &o) {
    std::string name = shown_name(o);
    text += "  " + name + std::string(width + 2 - name.size(), ' ') + o.help + "\n";
  };
  for (const cli_option &o : c.options) line(o);
  for (const common_option &o : common_options) line(o.shown);
  if (c.epilogue != nullptr) text += c.epilogue;
  return text;
}

[[noreturn]] __attribute__((format(printf, 2, 3))) void usage_error(const companion &c,
                                                                    const char *fmt, ...) {
  char what[512];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(what, sizeof what, fmt, ap);
  va_end(ap);
  warn("%s: %s\nTry '%s --help'.\n", c.name, what, c.name);
  exit(2);
}

// Whether argv[i] is the option o. For one that takes a value, sets value to
// it: attached (-xVALUE for a one-letter option, --name=VALUE for a long one)
// or the next argument, which is then taken too.
bool given(const companion &c, const cli_option &o, int argc, char **argv, int &i,
           const char *&value) {
  const char *arg = argv[i];
  size_t n = strlen(o.name);
  if (strncmp(arg, o.name, n) != 0) return false;
  if (arg[n] == 0) {
    if (o.argument != nullptr) {
      if (i + 1 >= argc) usage_error(c, "%s needs %s", o.name, o.needs);
      value = argv[++i];
    }
    return true;
  }
  if (o.argument == nullptr) return false;
  if (n == 2) {
    value = arg + 2;
    return true;
  }
  if (arg[n] != '=') return false;
  value = arg + n + 1;
  return true;
}

// An option's value read as a whole number within its range.
unsigned long number(const companion &c, const cli_option &o, const char *text) {
  unsigned long n;
  if (!whole_number(text, o.low, o.high, n))
    usage_error(c, "%s takes a number from %lu to %lu, not '%s'", o.name, o.low, o.high, text);
  return n;
}

// Acts on one of the options every companion has.
void common(const companion &c, common_action a, const char *value, command_line &line,
            bool &options_ended) {
  switch (a) {
    case common_action::output:
      if (!line.outputs.open(value)) exit(-1);
      break;
    case common_action::help:
      fputs(usage_text(c).c_str(), stdout);
      exit(0);
    case common_action::version:
      printf("%s (Varnox) %s\n", c.name, version);
      exit(0);
    case common_action::end_options:
      options_ended = true;
      break;
  }
}

// Acts on the option argv[i]; false when it is none of them.
bool option(const companion &c, int argc, char **argv, int &i, command_line &line,
            bool &options_ended) {
  const char *value = nullptr;
  for (const common_option &o : common_options) {
    if (given(c, o.shown, argc, argv, i, value)) {
      common(c, o.action, value, line, options_ended);
      return true;
    }
  }
  for (const cli_option &o : c.options) {
    if (given(c, o, argc, argv, i, value)) {
      if (o.flag != nullptr) *o.flag = true;
      if (o.value != nullptr) *o.value = value;
      if (o.number != nullptr) *o.number = number(c, o, value);
      return true;
    }
  }
  return false;
}

}  // namespace

void read_command_line(const companion &c, int argc, char **argv, command_line &line) {
  bool options_ended = false;
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    if (!options_ended && arg[0] == '-' && arg[1] != 0) {
      if (!option(c, argc, argv, i, line, options_ended))
        usage_error(c, "unknown option '%s'", arg);
      continue;
    }
    if (line.snapshot == nullptr) {
      line.snapshot = arg;
    } else if (c.operand != nullptr && line.operand == nullptr) {
      line.operand = arg;
    } else {
      usage_error(c, "more than one snapshot: '%s'", arg);
    }
  }
  if (line.snapshot == nullptr) usage_error(c, "no snapshot named");
  if (c.check != nullptr) {
    if (const char *wrong = c.check(line.operand)) usage_error(c, "%s", wrong);
  }
}

bool whole_number(const char *text, unsigned long low, unsigned long high, unsigned long &n) {
  char *end = nullptr;
  n = strtoul(text, &end, 10);
  return *text >= '0' && *text <= '9' && *end == 0 && n >= low && n <= high;
}
