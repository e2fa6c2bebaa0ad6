/*
 * Turns typed words into numbers and builds the one-line errors for those that do not fit. Whole
 * numbers go through read_whole, which insists on using up the entire word, and hexadecimal ones
 * first through read_hex32, which checks the prefix. Each public reader either returns a value in
 * range or throws the UsageError made by bad_value, which quotes the word by way of in_quotes.
 */
#include "effects/cli/option_values.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "runtime/portable/backslash_escapes.h"
#include "runtime/portable/conversions.h"

namespace fx_cli {

namespace {

// from_chars skips no spaces and takes no plus sign, and it reports a number too large for the
// type as an error. It also stops quietly at the first foreign character, so "12x" reads as 12 and
// is refused only because the end was not reached.
template <class Number>
bool read_whole(std::string_view text, Number& value, int base) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base);
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

UsageError bad_value(std::string_view option, std::string_view text, std::string_view expected) {
  return UsageError("bad " + std::string(option) + " " + in_quotes(text) + ": " + std::string(expected) + " expected");
}

// 0x, 0X, &H or &h followed by one to eight hex digits.
bool read_hex32(std::string_view text, std::uint32_t& value) {
  for (const std::string_view prefix : {"0x", "0X", "&H", "&h"}) {
    if (text.starts_with(prefix)) {
      const std::string_view digits = text.substr(2);
      // A bare prefix leaves no digits and is refused by read_whole. Eight digits always fit 32
      // bits; leading zeros count towards the eight.
      return digits.size() <= 8 && read_whole(digits, value, 16);
    }
  }
  return false;
}

}  // namespace

std::string in_quotes(std::string_view text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out = "'";
  for (const char c : text) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control byte
    // below.
    const auto byte = static_cast<unsigned char>(c);
    if (const auto letter = runtime::escape_letter(c, '\'')) {
      out.append({'\\', *letter});
    } else if (byte < 0x20 || byte == 0x7F) {
      // The high half first: byte 0x1B becomes \x1B.
      out.append({'\\', 'x', digits[byte >> 4], digits[byte & 0xF]});
    } else {
      out += c;
    }
  }
  return out + "'";
}

std::int16_t read_int16(std::string_view option, std::string_view text) {
  std::int16_t value = 0;
  if (!read_whole(text, value, 10)) throw bad_value(option, text, "a whole number from -32768 to 32767");
  return value;
}

std::int32_t read_int32(std::string_view option, std::string_view text) {
  std::int32_t value = 0;
  if (!read_whole(text, value, 10)) throw bad_value(option, text, "a whole number from -2147483648 to 2147483647");
  return value;
}

std::int32_t read_colour(std::string_view option, std::string_view text) {
  std::uint32_t hex = 0;
  // A malformed hex word falls through to the decimal reading, which cannot get past the prefix
  // and refuses it as well.
  if (read_hex32(text, hex)) return static_cast<std::int32_t>(hex);
  long long value = 0;
  // Read into a 64-bit number, since no 32-bit type holds both ends of the range, -2147483648 and
  // 4294967295.
  if (!read_whole(text, value, 10) || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::uint32_t>::max()) {
    throw bad_value(option, text, "a colour number (decimal, 0x or &H and up to eight hex digits)");
  }
  // Keeps the low 32 bits: 4294967295 becomes -1, while -1 stays -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::uint32_t read_seed(std::string_view option, std::string_view text) {
  std::uint32_t value = 0;
  if (read_hex32(text, value) || read_whole(text, value, 10)) return value;
  throw bad_value(option, text, "a 32-bit seed (0 to 4294967295, or 0x and up to eight hex digits)");
}

double read_finite_number(std::string_view option, std::string_view text) {
  try {
    return runtime::parse_number(text);
  } catch (const runtime::ConversionError&) {
    throw bad_value(option, text, "a finite decimal number");
  }
}

}  // namespace fx_cli
