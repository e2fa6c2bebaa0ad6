// Colour texts into the 16-bit channels of the button's gradient vertices.
#include "controls/portable/gradient_colour.h"

#include <gtest/gtest.h>

#include "runtime/portable/conversions.h"

namespace controls {
namespace {

TEST(GradientColourTest, PairsOfDigitsBecomeHighBytes) {
  struct Case {
    const char* text;
    GradientChannels expected;
  };
  const Case cases[] = {
      {"&HFFFFFF", {0xFF00, 0xFF00, 0xFF00}},
      {"&HC6C5D7", {0xC600, 0xC500, 0xD700}},
      {"&Hc6c5d7", {0xC600, 0xC500, 0xD700}},
      {"&H00FFFF", {0xFF00, 0xFF00, 0x0000}},  // no leading zeros: the pairs move
      {"&H0", {0x0000, 0x0000, 0x0000}},
  };
  for (const Case& c : cases) {
    const GradientChannels got = gradient_channels(c.text);
    EXPECT_EQ(got, c.expected) << c.text << ": got " << std::hex << got.red << ' ' << got.green << ' ' << got.blue;
  }
  for (const char* bad : {"", "&H", "FFFFFF", "&HXYZ", "&H1FFFFFFFF", "&HFF FF"}) {
    EXPECT_THROW(gradient_channels(bad), runtime::ConversionError) << bad;
  }
}

}  // namespace
}  // namespace controls
