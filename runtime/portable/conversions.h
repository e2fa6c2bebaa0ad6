#pragma once
// Number conversions of the forms runtime.
//
// - Whole numbers round halves to the even neighbour and throw ConversionError when the
//   result does not fit the target type (NaN and infinities never fit).
// - parse_number reads a whole text as a number: blanks around it, a sign, a fraction and
//   an exponent; anything else throws.
// - leading_number reads the number a text starts with: leading blanks skipped, reading
//   stops at the first character that cannot continue the number; no number gives 0.
// - parse_boolean reads "True" or "False" (any letter case) or a number, true when not 0;
//   anything else throws. boolean_text writes "True" or "False".
// - number_text writes the plain decimal form; signed_number_text puts a sign place in
//   front (a blank for zero and positive numbers), as the settings file stores values.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace runtime {

struct ConversionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::uint8_t to_uint8(double value);
std::int16_t to_int16(double value);
std::int32_t to_int32(double value);

double parse_number(std::string_view text);
double leading_number(std::string_view text);
double leading_number(std::wstring_view text);

bool parse_boolean(std::string_view text);
std::string boolean_text(bool value);

std::string number_text(long long value);
std::string signed_number_text(long long value);

}  // namespace runtime
