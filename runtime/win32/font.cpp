/*
 * Translates a font description into a GDI font, which the Font object keeps beside the
 * description for as long as it lives.
 */
#include "runtime/win32/font.h"

#include "runtime/win32/place.h"
#include "runtime/win32/text.h"

namespace runtime {
namespace {

GdiObject<HFONT> create_font(const FontDescription& wanted) {
  // Twips per point: 9.75 points are 195 twips, or 13 pixels at 15 twips per pixel.
  constexpr Twips kPerPoint(20);
  LOGFONTW logfont{};
  // A negative height asks for the character height, which is what a point size measures.
  logfont.lfHeight = -whole_pixels_y(wanted.size * kPerPoint);
  logfont.lfWeight = wanted.weight;
  logfont.lfItalic = wanted.italic;
  logfont.lfUnderline = wanted.underline;
  logfont.lfStrikeOut = wanted.strikethrough;
  logfont.lfCharSet = BYTE(wanted.charset);
  const std::wstring name = from_utf8(wanted.name);
  // Cuts a long name to fit, terminator included.
  lstrcpynW(logfont.lfFaceName, name.c_str(), LF_FACESIZE);
  return GdiObject<HFONT>(CreateFontIndirectW(&logfont));
}

}  // namespace

Font::Font(FontDescription wanted) : description_(std::move(wanted)), handle_(create_font(description_)) {}

std::shared_ptr<Font> make_font(FontDescription wanted) { return std::make_shared<Font>(std::move(wanted)); }

}  // namespace runtime
