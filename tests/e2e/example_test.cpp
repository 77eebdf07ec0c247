// The bundled example, listed by the real binary.
#include <gtest/gtest.h>

#include "run.h"

namespace {

TEST(Example, ListsEverySection) {
  gac::outcome o = gac::run_varnox({VARNOX_EXAMPLE_SNA});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  for (const char *heading : {"Verbs:\n", "Nouns:\n", "Adverbs:\n", "High priority conditions:\n",
                              "Local conditions:\n", "Low priority conditions:\n"})
    EXPECT_NE(o.out.find(heading), std::string::npos) << heading;
}

}  // namespace
