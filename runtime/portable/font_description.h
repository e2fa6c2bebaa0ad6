#pragma once
// A font as the forms runtime describes one: face name (UTF-8), size in points, weight
// (400 regular, 700 bold), style flags and character set (128 Shift-JIS).
//
// Its stored text is "name;size;weight;italic;underline;strikethrough;charset", e.g.
// "ＭＳ Ｐゴシック;9.75;400;0;0;0;128". The name is everything before the last six fields,
// so a name may hold ';' itself. parse_font_text throws ConversionError for anything else.
#include <string>
#include <string_view>

namespace runtime {

struct FontDescription {
  std::string name = "ＭＳ Ｐゴシック";
  double size = 9.75;  // points
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int charset = 128;

  friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

std::string font_text(const FontDescription& font);
FontDescription parse_font_text(std::string_view text);

}  // namespace runtime
