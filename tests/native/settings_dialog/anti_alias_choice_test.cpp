#include "settings_dialog/portable/anti_alias_choice.h"

#include <gtest/gtest.h>

namespace settings_dialog {
namespace {

// A hand-edited value shows as off and a press turns it on, so the next press turns it off:
// the dialog repairs the file's value instead of flipping it among values it cannot show.
TEST(AntiAliasChoice, RowShownAndValueAfterAPress) {
  struct Case {
    std::int16_t value;
    int row;
    std::int16_t after_press;
  };
  const Case cases[] = {{0, 0, 1}, {1, 1, 0}, {2, 0, 1}, {3, 0, 1}, {-1, 0, 1}, {32767, 0, 1}, {-32768, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(anti_alias_row(c.value), c.row) << "value " << c.value;
    EXPECT_EQ(anti_alias_after_press(c.value), c.after_press) << "value " << c.value;
  }
}

}  // namespace
}  // namespace settings_dialog
