// Fuzzes varnox-explore's page on the three machines, from the listing
// fuzzer's input (see chunks.h): the image is loaded as a snapshot would
// load it and the page written as the program does, into memory. The page
// must be one that no game data can break: no control character but the
// new line, no script but the page's own (and the Play section's module and
// image, in script elements of a type no browser runs), every element a section opens
// closed, every in-page link's target an id of the page, each id once, the
// page ended, and all of it under 64 MB.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "chunks.h"
#include "harness.h"
#include "image/image.h"
#include "varnox-explore/page.h"
#include "web-play/play_section.h"
#include "world/world.h"

namespace {

constexpr size_t page_limit = size_t{64} << 20;

// Where each page is written: room for the largest a page may be, and one
// byte more. One buffer for every input, of which a page touches only the
// pages of memory it fills.
char page[page_limit + 1];

size_t count(std::string_view p, std::string_view s) {
  size_t n = 0;
  for (size_t at = p.find(s); at != std::string_view::npos; at = p.find(s, at + 1)) n++;
  return n;
}

// The values of every attribute `name="..."` of the page.
std::multiset<std::string_view> values(std::string_view p, std::string_view name) {
  std::multiset<std::string_view> found;
  for (size_t at = p.find(name); at != std::string_view::npos; at = p.find(name, at + 1)) {
    size_t from = at + name.size(), to = p.find('"', from);
    if (to == std::string_view::npos) abort();
    found.insert(p.substr(from, to - from));
  }
  return found;
}

void check_page(std::string_view p) {
  if (!p.starts_with("<!DOCTYPE html>\n") || !p.ends_with("</body>\n</html>\n")) abort();
  for (char c : p)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F) abort();
  size_t data_blocks = play_module_missing ? 0 : 2;
  if (count(p, "<script>") != page_script_count ||
      count(p, "<script type=\"application/octet-stream\" id=\"play-") != data_blocks ||
      count(p, "<script") != page_script_count + data_blocks ||
      count(p, "</script") != page_script_count + data_blocks)
    abort();
  for (std::string_view tag : {"a", "article", "section", "dl", "ul", "ol", "li", "code", "svg", "g"}) {
    std::string open = "<" + std::string(tag), close = "</" + std::string(tag) + ">";
    if (count(p, open + " ") + count(p, open + ">") != count(p, close)) abort();
  }
  std::multiset<std::string_view> ids = values(p, " id=\"");
  for (std::string_view id : ids)
    if (ids.count(id) != 1) abort();
  for (std::string_view target : values(p, "href=\"#"))
    if (ids.count(target) != 1) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::each_machine(data, size, [&] {
    remember_lookups(true);  // as the program does once the image is loaded
    FILE *out = fmemopen(page, sizeof page, "w");
    if (out == nullptr) abort();
    write_page({out, "game"});
    long length = ftell(out);
    if (ferror(out) || length < 0 || fclose(out) != 0) abort();
    if (static_cast<size_t>(length) >= page_limit) abort();
    check_page(std::string_view(page, static_cast<size_t>(length)));
    walk after;  // every walk of the page has ended
    if (after.level != 0) abort();
  });
  return 0;
}
