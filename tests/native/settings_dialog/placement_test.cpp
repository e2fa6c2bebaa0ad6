#include "settings_dialog/portable/placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/portable/conversions.h"

namespace settings_dialog {
namespace {

TEST(DialogPlace, CentredAcrossAndAtOneThirdOfTheFreeHeight) {
  struct Case {
    double screen_width, screen_height, window_width, window_height;
    DialogPlace expected;
  };
  const Case cases[] = {
      // 1024 x 768 at 15 twips a pixel; the dialog 460 x 201 pixels outside.
      {15360, 11520, 6900, 3015, {4230, 2835}},
      // Free lengths of x.5 round to the even neighbour before the division.
      {1000.5, 1000, 0, 0.5, {500, 333}},
      {1001.5, 999.5, 0, 0, {501, 333}},
      // An odd free length is divided with the remainder dropped: 3 \ 2 is 1, 5 \ 3 is 1.
      {3, 5, 0, 0, {1, 1}},
      // A window larger than the screen: truncation toward zero, not down.
      {100, 100, 105, 107, {-2, -2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialog_place(c.screen_width, c.screen_height, c.window_width, c.window_height), c.expected)
        << "screen " << c.screen_width << " x " << c.screen_height << ", window " << c.window_width << " x "
        << c.window_height;
  }
}

TEST(DialogPlace, FreeLengthOutsideTheWholeNumberRangeFails) {
  EXPECT_THROW(dialog_place(1e12, 100, 0, 0), runtime::ConversionError);
  EXPECT_THROW(dialog_place(100, 100, 0, std::nan("")), runtime::ConversionError);
}

}  // namespace
}  // namespace settings_dialog
