/*
 * Checks the conversions between text and numbers: rounding to 16 and 32 bits, strict and lenient
 * reading of decimal text, and writing whole numbers. The strict parser must use the whole text
 * and throws on overflow, while the lenient one stops at the first character that doesn't fit and
 * returns infinity. Both turn values too small for a double into zero. The long strings at the top
 * serve both parsers, so their differing answers can be compared.
 */
#include "runtime/portable/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace runtime {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Digits and exponent pulling in opposite directions: the value decides, not the
// exponent's sign.
const std::string kHugeWithNegativeExponent = "1" + std::string(309, '0') + "e-0";
// This is 1e-324, less than half the smallest positive double, so it rounds to zero though no
// exponent is written.
const std::string kTinyWithoutExponent = "." + std::string(323, '0') + "1";
// About 1e320, still above the largest double of about 1.8e308 in spite of the negative exponent.
const std::string kHugeWithSmallerExponent = std::string(400, '9') + "e-80";
// The first nonzero digit stands at 1e-501, and the exponent lifts it only to 1e-401.
const std::string kTinyWithPositiveExponent = "0." + std::string(500, '0') + "1e100";

TEST(WholeNumbers, HalvesGoToTheEvenNeighbour) {
  const struct { double in; int out; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768},
  };
  for (const auto& c : cases) EXPECT_EQ(to_int16(c.in), c.out) << "for " << c.in;
}

TEST(WholeNumbers, OutOfRangeThrows) {
  // 32767.5 lies halfway and its even neighbour is 32768, out of range, while -32768.5 in the test
  // above rounds to the even -32768 and fits.
  for (double v : {32767.5, 32768.0, -32768.6, 1e9, kInf, -kInf, kNaN}) {
    EXPECT_THROW(to_int16(v), ConversionError) << "for " << v;
  }
  // The range applies to the rounded value, so inputs slightly outside it can still convert.
  EXPECT_EQ(to_int32(2147483647.4), 2147483647);
  EXPECT_EQ(to_int32(-2147483648.5), -2147483648);
  for (double v : {2147483647.5, -2147483649.0, 1e20, kNaN}) {
    EXPECT_THROW(to_int32(v), ConversionError) << "for " << v;
  }
}

TEST(ParseNumber, AcceptsBlanksSignFractionExponent) {
  const struct { const char* in; double out; } cases[] = {
      {"7", 7}, {" 7", 7}, {"7 ", 7}, {"\t 10 \t", 10}, {"-0.5", -0.5}, {"+3", 3},
      {"7.9", 7.9}, {".25", 0.25}, {"5.", 5}, {"1e3", 1000}, {"2.5E-1", 0.25}, {"-1e+2", -100},
      {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(parse_number(c.in), c.out) << "for '" << c.in << "'";
  // A negative tiny value may come back as -0.0, which compares equal to 0.0.
  for (const std::string& tiny : {kTinyWithoutExponent, kTinyWithPositiveExponent, "-" + kTinyWithoutExponent}) {
    EXPECT_EQ(parse_number(tiny), 0.0) << "for '" << tiny << "'";
  }
}

TEST(ParseNumber, RejectsWhatIsNotANumber) {
  for (const char* in : {"", " ", "abc", "7a", "1 2", "--1", "+", ".", "e5", "1e", "1e+", "0x10",
                         "inf", "nan", "1e400", "\x89\xf1", "7\n"}) {
    EXPECT_THROW(parse_number(in), ConversionError) << "for '" << in << "'";
  }
  for (const std::string& huge : {kHugeWithNegativeExponent, kHugeWithSmallerExponent, "-" + kHugeWithNegativeExponent}) {
    EXPECT_THROW(parse_number(huge), ConversionError) << "for '" << huge << "'";
  }
}

TEST(LeadingNumber, ReadsUpToTheFirstCharacterThatCannotContinue) {
  const struct { const wchar_t* in; double out; } cases[] = {
      {L"1234", 1234}, {L"  1234", 1234}, {L"1234abc", 1234}, {L"12 34", 12}, {L":1234", 0},
      {L"", 0}, {L"-", 0}, {L"-12.5x", -12.5}, {L"1e", 1}, {L"1e+", 1}, {L"1e2", 100},
      {L"99999999999999999999", 1e20}, {L"\u30001", 0},
  };
  for (const auto& c : cases) {
    // An exponent counts only when digits follow it: "1e" and "1e+" give 1, but "1e2" gives 100.
    // With no number at the start the result is 0, not an error.
    EXPECT_DOUBLE_EQ(leading_number(std::wstring_view(c.in)), c.out);
  }
  EXPECT_EQ(leading_number(std::wstring_view(L"1e999")), kInf);
  // The trailing "x" ends the number without changing its overflow to infinity.
  EXPECT_EQ(leading_number(std::string_view(kHugeWithNegativeExponent + "x")), kInf);
  EXPECT_EQ(leading_number(std::string_view("-" + kHugeWithSmallerExponent)), -kInf);
  EXPECT_EQ(leading_number(std::string_view(kTinyWithoutExponent + " rest")), 0.0);
  EXPECT_EQ(leading_number(std::string_view(kTinyWithPositiveExponent)), 0.0);
  EXPECT_DOUBLE_EQ(leading_number(std::string_view(" 42 rest")), 42);
}

TEST(NumberText, PlainAndWithSignPlace) {
  EXPECT_EQ(number_text(10), "10");
  EXPECT_EQ(number_text(-3), "-3");
  // A number that isn't negative gets a blank where the minus sign would stand.
  EXPECT_EQ(signed_number_text(10), " 10");
  EXPECT_EQ(signed_number_text(0), " 0");
  EXPECT_EQ(signed_number_text(-3), "-3");
}

}  // namespace
}  // namespace runtime
