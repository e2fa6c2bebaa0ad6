#include "runtime/win32/controls.h"

#include <windowsx.h>

#include "runtime/win32/screen.h"

namespace runtime {

void ChildControl::create_in(const Container& parent) {
  if (exists()) return;
  twips_ = parent.places_in_twips();
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (look_.visible ? WS_VISIBLE : 0);
  create(0, style, L"", parent.container_hwnd(), to_pixels_x(look_.left), to_pixels_y(look_.top),
         to_pixels_x(look_.width), to_pixels_y(look_.height));
}

int ChildControl::to_pixels_x(double units) const {
  return twips_ ? screen_scale().whole_pixels_x(units) : whole_pixels(units);
}
int ChildControl::to_pixels_y(double units) const {
  return twips_ ? screen_scale().whole_pixels_y(units) : whole_pixels(units);
}
double ChildControl::to_units_x(int pixels) const { return twips_ ? screen_scale().twips_x(pixels) : pixels; }
double ChildControl::to_units_y(int pixels) const { return twips_ ? screen_scale().twips_y(pixels) : pixels; }

RECT ChildControl::rect_in_parent() const {
  RECT rect{};
  if (!exists()) return rect;
  GetWindowRect(hwnd(), &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd()), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void ChildControl::move(double left, double top, double width, double height) {
  if (exists()) {
    MoveWindow(hwnd(), to_pixels_x(left), to_pixels_y(top), to_pixels_x(width), to_pixels_y(height), TRUE);
  }
}

void ChildControl::move(double left, double top) {
  if (exists()) {
    SetWindowPos(hwnd(), nullptr, to_pixels_x(left), to_pixels_y(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void ChildControl::resize(double width, double height) {
  if (exists()) {
    SetWindowPos(hwnd(), nullptr, 0, 0, to_pixels_x(width), to_pixels_y(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

double ChildControl::left() const { return to_units_x(rect_in_parent().left); }
double ChildControl::top() const { return to_units_y(rect_in_parent().top); }
double ChildControl::width() const {
  const RECT rect = rect_in_parent();
  return to_units_x(rect.right - rect.left);
}
double ChildControl::height() const {
  const RECT rect = rect_in_parent();
  return to_units_y(rect.bottom - rect.top);
}

double ChildControl::width_twips() const {
  const RECT rect = rect_in_parent();
  return screen_scale().twips_x(rect.right - rect.left);
}
double ChildControl::height_twips() const {
  const RECT rect = rect_in_parent();
  return screen_scale().twips_y(rect.bottom - rect.top);
}

void ChildControl::set_visible(bool visible) {
  if (exists()) ShowWindow(hwnd(), visible ? SW_SHOWNA : SW_HIDE);
}

std::optional<LRESULT> ChildControl::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      // Key preview: the form sees every key, whichever control has the focus.
      return SendMessageW(GetAncestor(hwnd(), GA_ROOT), message, wparam, lparam);
    default:
      return SurfaceWindow::handle(message, wparam, lparam);
  }
}

std::optional<LRESULT> PictureBox::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      pressed_ = true;
      SetCapture(hwnd());
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      if (!pressed_) return 0;
      pressed_ = false;
      ReleaseCapture();
      RECT client{};
      GetClientRect(hwnd(), &client);
      const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      // A click counts only where the control shows: inside its window region, if any.
      HRGN region = CreateRectRgn(0, 0, 0, 0);
      const bool shaped = GetWindowRgn(hwnd(), region) != ERROR;
      const bool inside = PtInRect(&client, at) && (!shaped || PtInRegion(region, at.x, at.y));
      DeleteObject(region);
      if (inside && on_click) on_click();
      return 0;
    }
    case WM_CAPTURECHANGED:
      pressed_ = false;
      return 0;
    default:
      return ChildControl::handle(message, wparam, lparam);
  }
}

}  // namespace runtime
