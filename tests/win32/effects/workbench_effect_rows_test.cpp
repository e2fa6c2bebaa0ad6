// The workbench's Effects menu: every row's caption, prompt title and the text, first
// suggestion and bounds of each number it asks for, as the users and the end-to-end
// tests know them.
#include "effects/workbench/effect_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace workbench {
namespace {

// Keeps a second, literal copy of the menu table and compares effect_rows() with it field by
// field, so a changed string, default or bound fails here until both sides agree. Rows and their
// parameters are matched by position, which makes their order part of what is checked. Both sizes
// are asserted before the loops use an index from one side on the other.
struct ExpectedParameter {
  std::wstring prompt;
  double suggestion;
  double lowest;
  double highest;
};

struct ExpectedRow {
  std::wstring caption;
  std::wstring title;
  std::vector<ExpectedParameter> parameters;
};

// An ampersand makes the letter after it the menu's access key, so "Pi&xel effect..." answers to
// x. The titles carry none.
const std::vector<ExpectedRow> expected_rows = {
    {L"&Rotate...", L"Rotate",
     {{L"Angle in degrees (positive turns clockwise):", 15, -360, 360}, {L"Anti-alias (1 on, 0 off):", 1, 0, 1}}},
    {L"&Palette...", L"Palette effect", {{L"Code (0 to 19):", 6, 0, 19}, {L"Amount:", 10, -32768, 32767}}},
    {L"&Incremental palette...", L"Incremental palette effect",
     {{L"Code (0 to 19):", 6, 0, 19}, {L"Amount:", 10, -32768, 32767}}},
    {L"Pi&xel effect...", L"Pixel effect",
     {{L"Code (0 Average, 1 Edges, 2 Relief, 3 RowWave, 4 Emboss, 5 Swirl):", 4, 0, 5},
      {L"Amount:", 1, -32768, 32767}}},
    {L"&Colour key...", L"Colour key effect", {{L"Code (0 to 9):", 1, 0, 9}, {L"Amount:", 8, -32768, 32767}}},
    {L"&Magnify...", L"Magnify",
     {{L"Factor in tenths (20 doubles the size):", 20, 1, 1000}, {L"Anti-alias (1 on, 0 off):", 1, 0, 1}}},
};

TEST(WorkbenchEffectRows, CaptionsPromptsSuggestionsAndBoundsStayAsTheyAre) {
  const auto& rows = effect_rows();
  // Has to be fatal: the loop counts the real rows and uses the same index on the expected ones,
  // so one row too many would read past their end.
  ASSERT_EQ(rows.size(), expected_rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const ExpectedRow& expected = expected_rows[r];
    const EffectRow& row = rows[r];
    EXPECT_EQ(std::wstring(row.caption), expected.caption) << "row " << r;
    EXPECT_EQ(std::wstring(row.title), expected.title) << "row " << r;
    ASSERT_EQ(row.parameters.size(), expected.parameters.size()) << "row " << r;
    for (std::size_t k = 0; k < row.parameters.size(); ++k) {
      const EffectParameter& parameter = row.parameters[k];
      const ExpectedParameter& want = expected.parameters[k];
      EXPECT_EQ(std::wstring(parameter.prompt), want.prompt) << "row " << r << ", number " << k;
      // Exact comparison of doubles works because the table holds whole numbers only, which a
      // double stores without rounding.
      EXPECT_EQ(parameter.suggestion, want.suggestion) << "row " << r << ", number " << k;
      EXPECT_EQ(parameter.lowest, want.lowest) << "row " << r << ", number " << k;
      EXPECT_EQ(parameter.highest, want.highest) << "row " << r << ", number " << k;
    }
  }
}

}  // namespace
}  // namespace workbench
