// The Play section of a build that made no engine for the browser: this test
// is linked with the section's writer and, in place of the module the build
// embeds, a reason of its own, as the build embeds one without the toolchain.
#include <gtest/gtest.h>

#include <string>

#include "image/image.h"
#include "web-play/play_section.h"

const unsigned char play_module[] = {0};
const size_t play_module_size = 0;
const char *const play_module_missing = "no clang++ found <for> wasm32 & co";

TEST(PlaySection, WithoutTheModuleThePageSaysWhyAndCarriesNoGame) {
  pfa = &Spectrum;
  std::string section = play_section(40);
  EXPECT_EQ(section,
            "<p class=\"play-missing\">This page cannot play the game: the build that wrote it "
            "had no engine for the browser (no clang++ found &lt;for&gt; wasm32 &amp; co).</p>\n");
}
