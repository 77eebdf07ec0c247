// Fuzzes varnox-print's printout on the three machines, plain and --flat,
// and its --xref section on the first, from the same inputs as the listing
// fuzzer (see chunks.h), with each section's output cut as the listing's is
// (see harness.h). Every block's conditions are also read on their own and
// their trees checked: each operand a node made before the one that takes
// it, each item and IF expression a node of the condition.
#include <cstdlib>
#include <cstring>

#include "chunks.h"
#include "conditions/source.h"
#include "harness.h"
#include "image/image.h"
#include "varnox-print/printout.h"
#include "world/world.h"

namespace {

void check(const condition &c) {
  auto inside = [&](int32_t n, int32_t below) { return n >= 0 && n < below; };
  const int32_t count = static_cast<int32_t>(c.nodes.size());
  for (int32_t i = 0; i < count; i++)
    for (int32_t a : c.nodes[static_cast<size_t>(i)].arg)
      if (a != -1 && !inside(a, i)) abort();
  for (int32_t item : c.items)
    if (!inside(item, count)) abort();
  if (c.test != -1 && !inside(c.test, count)) abort();
  if (c.items.empty()) abort();  // a condition shows at least one item
}

// Reads the block's conditions and checks each, with one reader and one
// condition for every block, as the printout reads them.
void check_block(instruction_walk &code) {
  static condition_reader reader;
  static condition c{};
  while (reader.next(code, c)) check(c);
}

void check_block(uint16_t addr) {
  instruction_walk code(addr);
  check_block(code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  bool first = true;
  fuzz::each_machine(data, size, [&] {
    remember_lookups(true);  // as varnox-print does once the image is loaded
    for (int i = 0; i < printout_section_count; i++)
      fuzz::write_cut([&] {
        section_writer w({fuzz::sink(), false});
        printout_sections[i].write(w);
      });
    // --xref adds the cross-reference: on the first machine's image, as it
    // reads the whole map and every condition again
    if (first)
      fuzz::write_cut([&] {
        section_writer w({fuzz::sink(), false});
        xref_section.write(w);
      });
    first = false;
    // --flat changes the conditions only
    for (auto s : {local_conditions, high_priority, low_priority})
      fuzz::write_cut([&] {
        section_writer w({fuzz::sink(), true});
        s(w);
      });
    check_block(hpcs_table());
    check_block(lpcs_table());
    local_walk entries;
    for (local_entry e; entries.next(e);) check_block(entries.code());
  });
  return 0;
}
