/*
 * Keeps the place and state of controls without a window and asks the host window to repaint their
 * bounds when these change. Nothing is drawn at that moment: the host calls paint later, when it
 * handles the invalidated area.
 */
#include "runtime/win32/windowless.h"

#include "runtime/win32/gdi_scope.h"
#include "runtime/win32/surface_window.h"

namespace runtime {

Windowless::~Windowless() {
  if (host_) host_->remove(*this);
}

void Windowless::move(const Place& place) {
  // Invalidates the old place; the second call covers the new one, after moved() may have changed
  // the size through set_size, which does not invalidate by itself.
  changed();
  bounds_ = RECT{place.left, place.top, place.left + place.width, place.top + place.height};
  moved();
  changed();
}

void Windowless::set_size(int width, int height) {
  bounds_.right = bounds_.left + width;
  bounds_.bottom = bounds_.top + height;
}

void Windowless::move(int left, int top) { move(Place(left, top, width(), height())); }

void Windowless::set_visible(bool visible) { visible_ = visible; changed(); }
void Windowless::set_enabled(bool enabled) { enabled_ = enabled; changed(); }

// PtInRect leaves out the right and bottom edges: bounds 10 to 40 take x from 10 to 39.
bool Windowless::hit(POINT point) const { return visible_ && enabled_ && PtInRect(&bounds_, point); }

void Windowless::changed() const {
  if (host_ && host_->hwnd()) InvalidateRect(host_->hwnd(), &bounds_, FALSE);
}

void Shape::paint(HDC dc) const {
  const GdiObject<HBRUSH> border(CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT)));
  FrameRect(dc, &bounds(), border.get());
}

void Line::paint(HDC dc) const {
  const GdiObject<HPEN> dotted(CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
  const ScopedSelectObject pen(dc, dotted.get());
  // R2_NOT inverts the pixels and ignores the pen's colour. The old mode is put back because
  // controls painted later share this device context.
  const int old_mode = SetROP2(dc, R2_NOT);
  MoveToEx(dc, bounds().left, bounds().top, nullptr);
  LineTo(dc, bounds().right, bounds().bottom);
  SetROP2(dc, old_mode);
}

}  // namespace runtime
