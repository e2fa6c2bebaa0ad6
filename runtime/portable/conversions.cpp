#include "runtime/portable/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace runtime {
namespace {

template <class Int>
Int to_whole(double value) {
  const double whole = std::nearbyint(value);  // default rounding mode: halves to even
  if (!(whole >= std::numeric_limits<Int>::min() && whole <= std::numeric_limits<Int>::max())) {
    throw ConversionError("number out of range");
  }
  return static_cast<Int>(whole);
}

bool is_blank(char32_t c) { return c == U' ' || c == U'\t'; }
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Length of the longest prefix of `text` that spells a number:
// [+-] digits [. digits] [(e|E) [+-] digits], with at least one digit before the exponent.
template <class Char>
std::size_t number_prefix_length(std::basic_string_view<Char> text) {
  std::size_t i = 0;
  const auto at = [&](std::size_t k) -> char32_t { return k < text.size() ? char32_t(text[k]) : 0; };
  if (at(i) == U'+' || at(i) == U'-') ++i;
  std::size_t digits = 0;
  while (is_digit(at(i))) ++i, ++digits;
  if (at(i) == U'.') {
    ++i;
    while (is_digit(at(i))) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (at(i) == U'e' || at(i) == U'E') {
    std::size_t k = i + 1;
    if (at(k) == U'+' || at(k) == U'-') ++k;
    if (is_digit(at(k))) {
      while (is_digit(at(k))) ++k;
      i = k;
    }
  }
  return i;
}

// Whether a spelled number that does not fit a double is beyond its largest value
// rather than below its smallest: the power of ten of its first significant digit
// decides, digits and exponent together (1 followed by 309 zeros and "e-0" is huge,
// "." followed by 323 zeros and "1" is tiny). `digits` has no sign.
bool beyond_largest(std::string_view digits) {
  const std::size_t e = digits.find_first_of("eE");
  const std::string_view mantissa = digits.substr(0, e);
  const long long whole_digits = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
  long long leading_zeros = 0;  // digits before the first significant one, the point not counted
  for (const char c : mantissa) {
    if (c != '0' && c != '.') break;
    if (c == '0') ++leading_zeros;
  }
  const long long power = whole_digits - 1 - leading_zeros;
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view text = digits.substr(e + 1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // Saturates far beyond any double's range, so a long exponent cannot overflow.
    for (const char c : text) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
    if (negative) exponent = -exponent;
  }
  return power + exponent >= 0;
}

// Converts a text already known to spell a number (ASCII only).
template <class Char>
double spelled_number_value(std::basic_string_view<Char> spelled) {
  std::string ascii(spelled.begin(), spelled.end());
  std::string_view digits = ascii;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  (void)end;
  // from_chars leaves the value alone on overflow and underflow alike.
  if (error == std::errc::result_out_of_range) {
    value = beyond_largest(digits) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

template <class Char>
double leading_number_of(std::basic_string_view<Char> text) {
  std::size_t start = 0;
  while (start < text.size() && is_blank(text[start])) ++start;
  text.remove_prefix(start);
  const std::size_t length = number_prefix_length(text);
  return length == 0 ? 0.0 : spelled_number_value(text.substr(0, length));
}

}  // namespace

std::uint8_t to_uint8(double value) { return to_whole<std::uint8_t>(value); }
std::int16_t to_int16(double value) { return to_whole<std::int16_t>(value); }
std::int32_t to_int32(double value) { return to_whole<std::int32_t>(value); }

double parse_number(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  const std::size_t length = number_prefix_length(text);
  if (length == 0 || length != text.size()) throw ConversionError("not a number");
  const double value = spelled_number_value(text);
  if (std::isinf(value)) throw ConversionError("number out of range");
  return value;
}

double leading_number(std::string_view text) { return leading_number_of(text); }
double leading_number(std::wstring_view text) { return leading_number_of(text); }

bool parse_boolean(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  const auto spelled = [&](std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                      [](char a, char b) { return (a | 0x20) == b; });
  };
  if (spelled("true")) return true;
  if (spelled("false")) return false;
  return parse_number(text) != 0;
}

std::string boolean_text(bool value) { return value ? "True" : "False"; }

std::string number_text(long long value) { return std::to_string(value); }

std::string signed_number_text(long long value) {
  std::string text = value < 0 ? "" : " ";
  return text.append(std::to_string(value));
}

}  // namespace runtime
