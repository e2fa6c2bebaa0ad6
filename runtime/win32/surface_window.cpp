#include "runtime/win32/surface_window.h"

namespace runtime {
namespace {

RECT client_rect(HWND hwnd) {
  RECT rect{};
  if (hwnd) GetClientRect(hwnd, &rect);
  return rect;
}

}  // namespace

void SurfaceWindow::set_back_color(COLORREF color) {
  back_color_ = color;
  surface_.clear(color);
  refresh();
}

int SurfaceWindow::scale_width() const { return client_rect(hwnd()).right; }
int SurfaceWindow::scale_height() const { return client_rect(hwnd()).bottom; }

void SurfaceWindow::refresh() {
  if (!hwnd()) return;
  InvalidateRect(hwnd(), nullptr, FALSE);
  UpdateWindow(hwnd());
}

std::optional<LRESULT> SurfaceWindow::handle(UINT message, WPARAM, LPARAM) {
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
      PAINTSTRUCT paint;
      if (HDC dc = BeginPaint(hwnd(), &paint)) {
        surface_.paint(dc, paint.rcPaint);
        EndPaint(hwnd(), &paint);
      }
      return 0;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace runtime
