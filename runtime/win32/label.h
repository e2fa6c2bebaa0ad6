#pragma once
// A label: text in a font and colour on a transparent or opaque back, windowless (see
// windowless.h). Sized to its text, or fixed with its alignment and word wrap; with both
// word wrap and auto size it keeps its width and grows to the height of its wrapped text.
// A disabled label draws its text greyed, embossed as the system draws disabled text.
#include <memory>
#include <optional>
#include <string>

#include "runtime/win32/font.h"
#include "runtime/win32/place.h"
#include "runtime/win32/windowless.h"

namespace runtime {

enum class Alignment { Left, Right, Centre };

struct LabelLook {
  Place place;  // in the container's client area; the size of an auto-sized label follows its text
  std::wstring caption;
  FontDescription font;
  COLORREF fore_color = RGB(0, 0, 0);
  std::optional<COLORREF> back_color;  // none: transparent
  Alignment alignment = Alignment::Left;
  bool auto_size = false;
  bool word_wrap = false;
};

class Label : public Windowless {
 public:
  explicit Label(LabelLook look);

  void set_caption(std::wstring caption);
  const std::wstring& caption() const { return caption_; }
  // The font object is shared, not copied.
  void set_font(std::shared_ptr<Font> font);
  const std::shared_ptr<Font>& font() const { return font_; }
  void set_fore_color(COLORREF color);
  COLORREF fore_color() const { return fore_color_; }
  void set_back_color(std::optional<COLORREF> color);

  void paint(HDC dc) const override;

 protected:
  void moved() override { fit_to_text(); }

 private:
  UINT format() const;
  void fit_to_text();

  std::wstring caption_;
  std::shared_ptr<Font> font_;
  COLORREF fore_color_;
  std::optional<COLORREF> back_color_;
  Alignment alignment_;
  bool auto_size_;
  bool word_wrap_;
};

}  // namespace runtime
