// The member catalogue: its code lists agree with the engine's codes, a caller's number
// becomes a code or is refused, and what --help and the prompts say of a number's range
// and default is what the parser and the prompts take.
#include "effects/portable/engine/member_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace effects {
namespace {

// Each code family's meanings run from 0 to the family's last code without a gap.
template <class Code>
void expect_listing_covers_codes(const EngineMember& member) {
  const MemberParameter& code = parameter_named(member, "OpCode");
  // Holds the first code no entry has covered yet. In the colour key list the entry 5-8 moves it
  // from 5 to 9, so the following entry must start at 9.
  std::int32_t next = 0;
  for (const CodeMeaning& meaning : code.codes) {
    EXPECT_EQ(meaning.first, next) << member.name << ": " << meaning.name;
    // An entry whose ends are swapped would move the expected code backwards and blur the failures
    // after it, so it is reported by itself.
    EXPECT_LE(meaning.first, meaning.last) << member.name << ": " << meaning.name;
    next = meaning.last + 1;
  }
  // The loop alone cannot notice a list that stops early. An empty list would leave -1 here and
  // fail as well.
  EXPECT_EQ(next - 1, static_cast<std::int32_t>(last_code<Code>)) << member.name;
}

// Both palette members take the same code family but hold their own parameter lists, so each is
// checked.
TEST(MemberCatalogue, CodeListsCoverEachFamilysCodes) {
  expect_listing_covers_codes<PaletteCode>(members::palette);
  expect_listing_covers_codes<PaletteCode>(members::incremental_palette);
  expect_listing_covers_codes<PixelCode>(members::pixel);
  expect_listing_covers_codes<ColourKeyCode>(members::colour_key);
}

// Joins the pieces in the order they are handed over, so the tests see the whole text however it
// is cut into calls.
std::string names_of(const MemberParameter& code) {
  std::string names;
  auto put = [&names](std::string_view text) { names += text; };
  write_code_names(put, code);
  return names;
}

TEST(MemberCatalogue, ListingsNameEveryCodeOnce) {
  const auto pixel = code_listing(parameter_named(members::pixel, "OpCode"));
  // Pixel entries end in a comma except the last, whereas the palette entries checked below carry
  // none.
  const std::vector<std::string> expected_pixel{"0 Average,", "1 Edges,", "2 Relief,", "3 RowWave,", "4 Emboss,",
                                                "5 Swirl"};
  EXPECT_EQ(pixel, expected_pixel);
  const auto colour_key = code_listing(parameter_named(members::colour_key, "OpCode"));
  // Ten codes make seven entries, because the four trails 5 to 8 share one line.
  ASSERT_EQ(colour_key.size(), 7u);
  EXPECT_EQ(colour_key[5], "5-8 TrailUp, TrailDown, TrailLeft, TrailRight,");
  const auto palette = code_listing(parameter_named(members::palette, "OpCode"));
  ASSERT_EQ(palette.size(), 20u);
  EXPECT_EQ(palette.front(), "0 RedUp");
  EXPECT_EQ(palette.back(), "19 TwoTone");
  EXPECT_EQ(names_of(parameter_named(members::colour_key, "OpCode")),
            "0 Speckle, 1 HorizontalLines, 2 VerticalLines, 3 DotGrid, 4 KeyGlow, "
            "5-8 TrailUp, TrailDown, TrailLeft, TrailRight, 9 RingBurst");
  // 27 characters are exactly the first three entries with the spaces between them.
  EXPECT_EQ(names_of(parameter_named(members::palette, "OpCode")).substr(0, 27), "0 RedUp 1 RedDown 2 GreenUp");
  std::string numbers;
  auto put = [&numbers](std::string_view text) { numbers += text; };
  // The lowest 32-bit number is written as a subtraction because 2147483648 does not fit an int,
  // and the braces need one common type. It also has no positive counterpart in 32 bits, so
  // writing a minus and then the negated value would overflow.
  for (const std::int32_t number : {0, 7, -32768, 2147483647, -2147483647 - 1}) {
    write_number(put, number);
    put(" ");
  }
  EXPECT_EQ(numbers, "0 7 -32768 2147483647 -2147483648 ");
}

TEST(MemberCode, NumbersBecomeCodesOrAreRefused) {
  constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
  // The numbers stand on both sides of each family's end: 5 and 6 for the pixel codes, 9 and 10
  // for the colour keys, 19 and 20 for the palette, besides the 32-bit limits.
  const struct {
    std::int32_t number;
    bool palette, pixel, colour_key;
  } cases[] = {
      {lowest, false, false, false}, {-1, false, false, false}, {0, true, true, true},   {5, true, true, true},
      {6, true, false, true},        {9, true, false, true},    {10, true, false, false}, {19, true, false, false},
      {20, false, false, false},     {highest, false, false, false},
  };
  for (const auto& c : cases) {
    const PaletteOp palette(c.number);
    const PixelOp pixel(c.number);
    const ColourKeyOp colour_key(c.number);
    EXPECT_EQ(palette.code().has_value(), c.palette) << c.number;
    EXPECT_EQ(pixel.code().has_value(), c.pixel) << c.number;
    EXPECT_EQ(colour_key.code().has_value(), c.colour_key) << c.number;
    if (c.palette) {
      EXPECT_EQ(static_cast<std::int32_t>(*palette.code()), c.number);
    }
    // A refused number must survive too: 20 yields no palette code, yet number() still returns 20,
    // and the engine records such a number in its parameters.
    for (const std::int32_t kept : {palette.number(), pixel.number(), colour_key.number()}) {
      EXPECT_EQ(kept, c.number) << "the record keeps the number as given";
    }
  }
  EXPECT_TRUE(PaletteOp(PaletteCode::Noise).is(PaletteCode::Noise));
  EXPECT_EQ(PixelOp(PixelCode::Swirl).number(), 5);
}

// A whole number's help states its range, and a defaulted one its default, as the
// catalogue holds them.
TEST(MemberCatalogue, HelpStatesTheRangeAndDefault) {
  for (const EngineMember* member : engine_members()) {
    for (const MemberParameter& parameter : member->parameters) {
      const std::string help(parameter.help);
      const std::string what = std::string(member->name) + " " + std::string(parameter.name);
      // The range stands in two places, the help text and the limits, and both must be changed
      // together.
      if (parameter.kind == ValueKind::Whole16) {
        EXPECT_NE(help.find("-32768 to 32767"), std::string::npos) << what;
        EXPECT_EQ(parameter.lowest, -32768) << what;
        EXPECT_EQ(parameter.highest, 32767) << what;
      }
      if (parameter.fallback && parameter.kind != ValueKind::Switch && parameter.kind != ValueKind::Source) {
        // The cast makes the text a whole number. The closing bracket matters: without it a
        // default of 10 would also be found in a help text that says 100.
        const std::string stated = "(default: " + std::to_string(static_cast<long long>(*parameter.fallback)) + ")";
        EXPECT_NE(help.find(stated), std::string::npos) << what << ": " << stated;
      }
      // Only the kinds Number and Seed may be optional without a default, so a new parameter of
      // another kind needs one or must be required.
      EXPECT_TRUE(parameter.required || parameter.fallback || parameter.kind == ValueKind::Number ||
                  parameter.kind == ValueKind::Seed)
          << what << ": left out, it must have a default or be worked out by the member";
    }
  }
}

}  // namespace
}  // namespace effects
