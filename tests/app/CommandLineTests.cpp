/*
 * Checks that ParseSize accepts a width, a lowercase x and a height, and throws
 * std::invalid_argument for missing parts, signs, spaces, zero sizes and a width of 99999.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/CommandLine.h"

namespace glimmora {
namespace {

TEST(CommandLine, TakesASizeAsWidthByHeightAndNothingElse) {
  EXPECT_EQ(ParseSize(kDefaultSize), (PixelSize{1366, 768}));
  EXPECT_EQ(ParseSize("640x360"), (PixelSize{640, 360}));
  for (const char* wrong :
       {"", "640", "640x", "x360", "640x360x", "640X360", "-640x360", "0x0", "99999x360", " 640x360"}) {
    EXPECT_THROW(ParseSize(wrong), std::invalid_argument) << wrong;
  }
}

}  // namespace
}  // namespace glimmora
