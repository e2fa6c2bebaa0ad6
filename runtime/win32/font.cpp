#include "runtime/win32/font.h"

#include "runtime/win32/screen.h"
#include "runtime/win32/text.h"

namespace runtime {
namespace {

GdiObject<HFONT> create_font(const FontSpec& spec) {
  constexpr double kTwipsPerPoint = 20;
  LOGFONTW description{};
  // A negative height asks for the character height, which is what a point size measures.
  description.lfHeight = -screen_scale().whole_pixels_y(spec.size * kTwipsPerPoint);
  description.lfWeight = spec.weight;
  description.lfItalic = spec.italic;
  description.lfUnderline = spec.underline;
  description.lfStrikeOut = spec.strikethrough;
  description.lfCharSet = BYTE(spec.charset);
  const std::wstring name = from_utf8(spec.name);
  lstrcpynW(description.lfFaceName, name.c_str(), LF_FACESIZE);
  return GdiObject<HFONT>(CreateFontIndirectW(&description));
}

}  // namespace

Font::Font(FontSpec spec) : spec_(std::move(spec)), handle_(create_font(spec_)) {}

std::shared_ptr<Font> make_font(FontSpec spec) { return std::make_shared<Font>(std::move(spec)); }

}  // namespace runtime
