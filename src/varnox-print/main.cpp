// varnox-print: writes the GAC adventure held in an emulator snapshot as
// GAC's own editor printed it, with the conditions in GAC's source form.
#include "cli/cli.h"
#include "varnox-print/printout.h"

namespace {

bool flat = false;
bool xref = false;

const cli_option options[] = {
    {"--flat", nullptr, nullptr,
     "conditions without the brackets that show how the code groups", &flat, nullptr},
    {"--xref", nullptr, nullptr, "end with a cross-reference: where each number is used", &xref,
     nullptr},
};

void print(const companion_output &o) { write_printout({o.stream, flat, o.terminal, o.snapshot, xref}); }

}  // namespace

int main(int argc, char **argv) {
  return run_companion({"varnox-print",
                        "Writes the GAC adventure in SNAPSHOT as GAC's editor printed it.\n",
                        options, print, nullptr},
                       argc, argv);
}
