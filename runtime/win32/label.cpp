/*
 * Keeps a label's text and look, and draws them into whatever device context paint() is given. A
 * change of caption or font measures the text again through fit_to_text(), while a change of
 * colour only reports changed(). Measuring and painting share format(), so both break lines alike.
 */
#include "runtime/win32/label.h"

namespace runtime {

Label::Label(LabelLook look)
    : caption_(std::move(look.caption)),
      font_(make_font(look.font)),
      fore_color_(look.fore_color),
      back_color_(look.back_color),
      alignment_(look.alignment),
      auto_size_(look.auto_size),
      word_wrap_(look.word_wrap) {
  // Comes last because moved() fits the label to its text, which needs the font and caption in
  // place.
  move(look.place);
}

void Label::set_caption(std::wstring caption) {
  // Reported once while the old size still stands and again after the new text has been fitted.
  changed();
  caption_ = std::move(caption);
  fit_to_text();
  changed();
}

void Label::set_font(std::shared_ptr<Font> font) {
  if (!font) return;
  changed();
  font_ = std::move(font);
  fit_to_text();
  changed();
}

void Label::set_fore_color(COLORREF color) {
  fore_color_ = color;
  changed();
}

void Label::set_back_color(std::optional<COLORREF> color) {
  back_color_ = color;
  changed();
}

UINT Label::format() const {
  UINT flags = DT_NOPREFIX | (word_wrap_ ? DT_WORDBREAK : DT_SINGLELINE);
  if (alignment_ == Alignment::Centre) flags |= DT_CENTER;
  if (alignment_ == Alignment::Right) flags |= DT_RIGHT;
  return flags;
}

void Label::fit_to_text() {
  if (!auto_size_) return;
  const ScopedGetDC screen(nullptr);
  const ScopedSelectObject font(screen.get(), font_->handle());
  // DT_CALCRECT draws nothing and only adjusts the rectangle. Wrapped text needs the width as
  // input: at 100 wide, three lines of 13 give 100 x 39. A single line gets its width from
  // `right`.
  RECT text{0, 0, word_wrap_ ? width() : 0, 0};
  DrawTextW(screen.get(), caption_.c_str(), int(caption_.size()), &text, format() | DT_CALCRECT);
  set_size(word_wrap_ ? width() : text.right, text.bottom);
}

void Label::paint(HDC dc) const {
  if (!visible()) return;
  RECT area = bounds();
  if (back_color_) {
    const GdiObject<HBRUSH> back(CreateSolidBrush(*back_color_));
    FillRect(dc, &area, back.get());
  }
  const ScopedSelectObject font(dc, font_->handle());
  const int old_mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF old_color = GetTextColor(dc);
  if (enabled()) {
    SetTextColor(dc, fore_color_);
    DrawTextW(dc, caption_.c_str(), int(caption_.size()), &area, format());
  } else {
    // The highlight copy lies one pixel right and down and is drawn first, so the grey text covers
    // it where they overlap.
    RECT shadow = area;
    OffsetRect(&shadow, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    DrawTextW(dc, caption_.c_str(), int(caption_.size()), &shadow, format());
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, caption_.c_str(), int(caption_.size()), &area, format());
  }
  SetTextColor(dc, old_color);
  SetBkMode(dc, old_mode);
}

}  // namespace runtime
