// Ways with the same label between the same rooms, told apart by what their
// conditions test: a foyer's two ways south to its bar, one taken carrying
// the cloak and one without, read "SOUTH if CARR ( 1 )" and "SOUTH if NOT (
// CARR ( 1 ) )" where both read "SOUTH" before.
#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "map/map_builder.h"

namespace {

// A label gains at most this many characters of tests, then "...".
constexpr size_t tests_limit = 40;

// Calls f with each line of a way's tests.
template <typename F>
void each_test(std::string_view tests, F f) {
  while (!tests.empty()) {
    size_t nl = tests.find('\n');
    f(tests.substr(0, nl));
    if (nl == std::string_view::npos) break;
    tests.remove_prefix(nl + 1);
  }
}

}  // namespace

void map_builder::tell_apart() {
  std::vector<map_way> &ways = map_.ways;
  auto key = [&](uint32_t i) { return std::tuple(ways[i].from, ways[i].to, ways[i].label); };
  std::vector<uint32_t> order(ways.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
  // Each test of a run of ways: how many of its ways test it, and the last
  // of them to be counted, plus one.
  struct tested_by {
    size_t ways = 0, last = 0;
  };
  std::unordered_map<std::string_view, tested_by> tests;
  std::vector<std::string> labels;  // the run's new labels, "" where one keeps its own
  for (size_t first = 0, end; first < order.size(); first = end) {
    end = first + 1;
    while (end < order.size() && key(order[end]) == key(order[first])) end++;
    bool differ = false;
    for (size_t k = first + 1; k < end; k++) differ |= ways[order[k]].tests != ways[order[first]].tests;
    if (!differ) continue;
    tests.clear();
    for (size_t k = first; k < end; k++)
      each_test(map_.texts[ways[order[k]].tests], [&](std::string_view t) {
        tested_by &by = tests[t];
        if (by.last != k + 1) by.ways++;
        by.last = k + 1;
      });
    // The labels are made before any goes into the map's texts, whose
    // growing would move the texts the tests above are views of.
    labels.assign(end - first, "");
    for (size_t k = first; k < end; k++) {
      std::string &label = labels[k - first];
      each_test(map_.texts[ways[order[k]].tests], [&](std::string_view t) {
        if (tests[t].ways == end - first) return;  // every way of the run tests it
        label += label.empty() ? " if " : " AND ";
        label += t;
      });
      if (label.size() > 4 + tests_limit) label.replace(4 + tests_limit, std::string::npos, "...");
    }
    for (size_t k = first; k < end; k++) {
      if (labels[k - first].empty()) continue;
      map_way &w = ways[order[k]];
      uint32_t place = text(map_.texts[w.label] + labels[k - first]);
      if (!spend(escaped_[place] - escaped_[w.label])) return;
      w.label = place;
    }
  }
}
