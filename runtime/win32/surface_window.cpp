#include "runtime/win32/surface_window.h"

#include <windowsx.h>

#include <algorithm>

#include "runtime/portable/step.h"
#include "runtime/win32/notification_target.h"
#include "runtime/win32/screen_pointer.h"
#include "runtime/win32/windowless.h"

namespace runtime {
namespace {

RECT client_rect(HWND hwnd) {
  RECT rect{};
  if (hwnd) GetClientRect(hwnd, &rect);
  return rect;
}

void call(const std::function<void()>& handler) {
  if (handler) run_step(handler);  // a failing handler never reaches the window procedure
}

}  // namespace

SurfaceWindow::~SurfaceWindow() {
  for (Windowless* control : windowless_) control->host_ = nullptr;
}

void SurfaceWindow::set_back_color(COLORREF color) {
  back_color_ = color;
  surface_.clear(color);
  refresh();
}

int SurfaceWindow::scale_width() const { return client_rect(hwnd()).right; }
int SurfaceWindow::scale_height() const { return client_rect(hwnd()).bottom; }

void SurfaceWindow::refresh() {
  const RECT client = client_rect(hwnd());
  refresh(std::span(&client, 1));
}

void SurfaceWindow::refresh(std::span<const RECT> areas) {
  // A hidden window is painted whole when it shows.
  if (!hwnd() || !IsWindowVisible(hwnd())) return;
  // Painted through the window's own device context rather than invalidated and painted in
  // WM_PAINT: BeginPaint works out the update region anew each time, and for a window with
  // a region of its own (a round disk), or one under such windows, that costs several times
  // the copy itself.
  const ScopedGetDC dc(hwnd());
  paint_areas(dc.get(), areas);
}

void SurfaceWindow::refresh(std::span<const RECT> areas, HRGN covered) {
  if (!hwnd() || !IsWindowVisible(hwnd())) return;
  const HWND parent = GetParent(hwnd());
  POINT origin{0, 0};  // of the client area, in the parent's
  MapWindowPoints(hwnd(), parent, &origin, 1);
  const GdiObject<HRGN> clip(CreateRectRgn(0, 0, 0, 0));
  const GdiObject<HRGN> area_region(CreateRectRgn(0, 0, 0, 0));
  bool clipped = parent && clip && area_region;
  for (const RECT& area : areas) {
    clipped = clipped && SetRectRgn(area_region.get(), area.left, area.top, area.right, area.bottom) &&
              CombineRgn(clip.get(), clip.get(), area_region.get(), RGN_OR) != ERROR;
  }
  // Inside the window only: the parent's device context reaches its other children too.
  const RECT client = client_rect(hwnd());
  clipped = clipped && SetRectRgn(area_region.get(), 0, 0, client.right, client.bottom) &&
            CombineRgn(clip.get(), clip.get(), area_region.get(), RGN_AND) != ERROR &&
            CombineRgn(clip.get(), clip.get(), covered, RGN_DIFF) != ERROR &&
            OffsetRgn(clip.get(), origin.x, origin.y) != ERROR;
  // Unclipped, the parent's device context would paint over the siblings: they clip
  // themselves through the window's own.
  if (!clipped) {
    refresh(areas);
    return;
  }
  const ScopedGetDC dc(parent, DCX_CACHE);  // no DCX_CLIPCHILDREN: the window is one of them
  if (dc.get() && (SelectClipRgn(dc.get(), clip.get()) == ERROR ||
                   !SetViewportOrgEx(dc.get(), origin.x, origin.y, nullptr))) {
    refresh(areas);
    return;
  }
  paint_areas(dc.get(), areas);
}

// Without a device context the areas are invalidated, and painted as soon as UpdateWindow
// below or the next idle moment comes.
void SurfaceWindow::paint_areas(HDC dc, std::span<const RECT> areas) {
  for (const RECT& area : areas) {
    if (dc) {
      paint(dc, area);
      ValidateRect(hwnd(), &area);
    } else {
      InvalidateRect(hwnd(), &area, FALSE);
    }
  }
  UpdateWindow(hwnd());  // children waiting for a repaint, as an invalidated window would
}

void SurfaceWindow::add(Windowless& control) {
  if (control.host_) control.host_->remove(control);
  control.host_ = this;
  windowless_.push_back(&control);
  control.changed();
}

void SurfaceWindow::remove(Windowless& control) {
  if (control.host_ != this) return;
  control.changed();
  control.host_ = nullptr;
  std::erase(windowless_, &control);
  if (pressed_on_ == &control) pressed_on_ = nullptr;
}

void SurfaceWindow::paint_background(HDC dc, const RECT& area) const { surface_.paint(dc, area); }

void SurfaceWindow::paint(HDC dc, const RECT& area) const {
  if (windowless_.empty() && !layered_background()) {
    surface_.paint(dc, area);
    return;
  }
  // Composed off screen, so the windowless controls never flicker over the surface.
  const RECT client = client_rect(hwnd());
  const MemoryDC buffer(dc);
  const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1),
                                                         std::max<LONG>(client.bottom, 1)));
  if (!buffer.get() || !bitmap) {
    surface_.paint(dc, area);
    return;
  }
  const ScopedSelectObject selected(buffer.get(), bitmap.get());
  paint_background(buffer.get(), area);
  for (const Windowless* control : windowless_) {
    RECT overlap;
    if (control->visible() && IntersectRect(&overlap, &control->bounds(), &area)) control->paint(buffer.get());
  }
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, buffer.get(), area.left,
         area.top, SRCCOPY);
}

Windowless* SurfaceWindow::windowless_at(POINT point) const {
  const auto found = std::find_if(windowless_.rbegin(), windowless_.rend(),
                                  [&](const Windowless* control) { return control->hit(point); });
  return found == windowless_.rend() ? nullptr : *found;
}

void SurfaceWindow::route_mouse(const MouseMessage& mouse, WPARAM wparam) {
  const POINT at{mouse.event.x, mouse.event.y};
  if (mouse.action == MouseAction::Down) {
    if (takes_focus_ && !has_focus()) SetFocus(hwnd());
    if (!pressed_) pressed_on_ = windowless_at(at);
    pressed_ = true;
    SetCapture(hwnd());
  }
  Windowless* target = pressed_ ? pressed_on_ : windowless_at(at);
  if (mouse.action == MouseAction::Up) {
    const bool still_held = wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON);
    if (!still_held) {
      pressed_ = false;
      pressed_on_ = nullptr;
      if (GetCapture() == hwnd()) ReleaseCapture();
    }
  }
  if (target) {
    MouseEvent inside = mouse.event;
    inside.x -= target->bounds().left;
    inside.y -= target->bounds().top;
    target->deliver(mouse.action, inside);
  } else {
    deliver(mouse.action, mouse.event);
  }
}

bool SurfaceWindow::set_cursor(WPARAM wparam, LPARAM lparam) const {
  if (const HCURSOR forced = forced_cursor()) {
    SetCursor(forced);
    return true;
  }
  if (HWND(wparam) != hwnd() || LOWORD(lparam) != HTCLIENT) return false;
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(hwnd(), &at);
  const Windowless* under = windowless_at(at);
  const HCURSOR own = under && under->pointer() ? under->pointer() : pointer_;
  if (!own) return false;
  SetCursor(own);
  return true;
}

std::optional<LRESULT> SurfaceWindow::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const auto mouse = mouse_message(message, wparam, lparam)) {
    route_mouse(*mouse, wparam);
    return 0;
  }
  switch (message) {
    case WM_CREATE:
    case WM_SIZE: {
      const RECT rect = client_rect(hwnd());
      surface_.resize(rect.right, rect.bottom, back_color_);
      return std::nullopt;
    }
    case WM_ERASEBKGND:
      return 1;  // the surface covers the whole client area
    case WM_PAINT: {
      PAINTSTRUCT paint_info;
      if (HDC dc = BeginPaint(hwnd(), &paint_info)) {
        paint(dc, paint_info.rcPaint);
        EndPaint(hwnd(), &paint_info);
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      pressed_ = false;
      pressed_on_ = nullptr;
      return 0;
    case WM_SETCURSOR:
      if (set_cursor(wparam, lparam)) return TRUE;
      return std::nullopt;
    case WM_SETFOCUS:
      call(on_got_focus);
      return 0;
    case WM_KILLFOCUS:
      call(on_lost_focus);
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_COMMAND:
      if (NotificationTarget* target = NotificationTarget::of(HWND(lparam))) return target->notified(message, wparam);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace runtime
