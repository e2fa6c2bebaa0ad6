#pragma once
// A window whose client area shows a persistent drawing surface of its own size.
#include "runtime/win32/surface.h"
#include "runtime/win32/window_base.h"

namespace runtime {

class SurfaceWindow : public WindowBase {
 public:
  Surface& surface() { return surface_; }
  COLORREF back_color() const { return back_color_; }
  void set_back_color(COLORREF color);

  // Inner size in pixels.
  int scale_width() const;
  int scale_height() const;

  // Shows what was drawn on the surface now, not at the next idle moment.
  void refresh();

 protected:
  explicit SurfaceWindow(COLORREF back_color) : back_color_(back_color) {}
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  Surface surface_;
  COLORREF back_color_;
};

}  // namespace runtime
