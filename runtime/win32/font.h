#pragma once
// A font object: its description and the GDI font made from it, shared by whoever shows
// text in it (setting a label's font hands it the same object, not a copy).
#include <windows.h>

#include <memory>

#include "runtime/portable/font_description.h"
#include "runtime/win32/gdi_scope.h"

namespace runtime {

class Font {
 public:
  explicit Font(FontDescription wanted);
  const FontDescription& description() const { return description_; }
  HFONT handle() const { return handle_.get(); }

 private:
  FontDescription description_;
  GdiObject<HFONT> handle_;
};

std::shared_ptr<Font> make_font(FontDescription wanted);

}  // namespace runtime
