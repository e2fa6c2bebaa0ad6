/*
 * Converts a font description to semicolon-separated text and back. Writing emits the fields in a
 * fixed order; reading takes the six numeric ones off the end, then checks them one by one and
 * throws ConversionError at the first that does not fit.
 */
#include "runtime/portable/font_description.h"

#include <array>
#include <charconv>
#include <cmath>

#include "runtime/portable/conversions.h"

namespace runtime {
namespace {

constexpr std::size_t kNumberFields = 6;

// Given no format or precision, to_chars writes the fewest digits that read back as the same
// double, with a point whatever the locale.
std::string shortest_text(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// Rounding comes before the check, so "0.4" counts as 0 while "2" throws.
bool flag(std::string_view text) {
  const std::int32_t value = to_int32(parse_number(text));
  if (value != 0 && value != 1) throw ConversionError("not a font flag");
  return value == 1;
}

}  // namespace

std::string font_text(const FontDescription& font) {
  std::string text = font.name;
  text.append(";").append(shortest_text(font.size));
  for (const int field : {font.weight, int(font.italic), int(font.underline), int(font.strikethrough), font.charset}) {
    text.append(";").append(std::to_string(field));
  }
  return text;
}

FontDescription parse_font_text(std::string_view text) {
  std::array<std::string_view, kNumberFields> fields;
  // The test comes before the decrement, so i runs from 5 down to 0 and the unsigned index never
  // wraps inside the body.
  for (std::size_t i = kNumberFields; i-- > 0;) {
    const std::size_t separator = text.rfind(';');
    if (separator == std::string_view::npos) throw ConversionError("not a font");
    fields[i] = text.substr(separator + 1);
    text = text.substr(0, separator);
  }
  FontDescription font;
  font.name = std::string(text);
  font.size = parse_number(fields[0]);
  if (!(font.size > 0 && font.size <= 1638)) throw ConversionError("font size out of range");
  font.weight = to_int32(parse_number(fields[1]));
  if (font.weight < 0 || font.weight > 1000) throw ConversionError("font weight out of range");
  font.italic = flag(fields[2]);
  font.underline = flag(fields[3]);
  font.strikethrough = flag(fields[4]);
  font.charset = to_int32(parse_number(fields[5]));
  if (font.charset < 0 || font.charset > 255) throw ConversionError("character set out of range");
  if (font.name.empty()) throw ConversionError("font without a name");
  return font;
}

}  // namespace runtime
