#include "runtime/win32/controls.h"

#include <windowsx.h>

#include <utility>

#include "runtime/win32/picture_file.h"

namespace runtime {
namespace {

constexpr wchar_t kKeyPreviewProperty[] = L"VorteloKeyPreview";

BOOL CALLBACK collect_control(HWND child, LPARAM list) {
  if (auto* control = dynamic_cast<ChildControl*>(WindowBase::of(child))) {
    reinterpret_cast<std::vector<ChildControl*>*>(list)->push_back(control);
  }
  return TRUE;
}

}  // namespace

std::vector<ChildControl*> Container::controls() const {
  std::vector<ChildControl*> found;
  EnumChildWindows(container_hwnd(), collect_control, reinterpret_cast<LPARAM>(&found));
  return found;
}

const PropertyBag* Container::stored_entries_of(std::string_view control_name) const {
  return stored_properties_ ? &stored_properties_->find(control_name) : nullptr;
}

PropertyBag& Container::entries_to_store(std::string_view control_name) const {
  if (!stored_properties_) stored_properties_.emplace();
  return stored_properties_->of(control_name);
}

void set_key_preview(HWND form, bool key_preview) {
  if (key_preview) {
    SetPropW(form, kKeyPreviewProperty, HANDLE(1));
  } else {
    RemovePropW(form, kKeyPreviewProperty);
  }
}

void ChildControl::create_in(const Container& parent) {
  if (exists()) return;
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (look_.visible ? WS_VISIBLE : 0);
  const Place& at = look_.place;
  create(0, style, L"", parent.container_hwnd(), at.left, at.top, at.width, at.height);
}

RECT ChildControl::rect_in_parent() const {
  RECT rect{};
  if (!exists()) return rect;
  GetWindowRect(hwnd(), &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd()), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void ChildControl::move(const Place& place) {
  if (exists()) MoveWindow(hwnd(), place.left, place.top, place.width, place.height, TRUE);
}

std::optional<RECT> ChildControl::move_with(int x, int y, UINT flags) {
  if (!exists()) return std::nullopt;
  // The saver places its disks every frame; a window put where it already is still costs a
  // round of window messages. A moved control paints itself again from what it holds, so
  // the system need not copy its old pixels along.
  const RECT now = rect_in_parent();
  if (now.left == x && now.top == y) return std::nullopt;
  SetWindowPos(hwnd(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | flags);
  return now;
}

void ChildControl::resize_to(int width, int height) {
  if (exists()) SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    {
      // Key preview: a form that asks for it sees every key, whichever control has the focus.
      const HWND form = GetAncestor(hwnd(), GA_ROOT);
      if (!GetPropW(form, kKeyPreviewProperty)) return SurfaceWindow::handle(message, wparam, lparam);
      return SendMessageW(form, message, wparam, lparam);
    }
    default:
      return SurfaceWindow::handle(message, wparam, lparam);
  }
}

void PictureBox::set_picture(std::shared_ptr<const LoadedPicture> picture) {
  picture_ = std::move(picture);
  surface().clear(back_color());
  if (picture_) picture_->draw(surface().dc(), 0, 0);
  refresh();
}

std::optional<LRESULT> PictureBox::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      pressed_ = true;
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      if (!pressed_) break;
      pressed_ = false;
      RECT client{};
      GetClientRect(hwnd(), &client);
      const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      // A click counts only where the control shows: inside its window region, if any.
      HRGN region = CreateRectRgn(0, 0, 0, 0);
      const bool shaped = GetWindowRgn(hwnd(), region) != ERROR;
      const bool inside = PtInRect(&client, at) && (!shaped || PtInRegion(region, at.x, at.y));
      DeleteObject(region);
      if (inside && on_click) on_click();
      break;
    }
    case WM_CAPTURECHANGED:
      pressed_ = false;
      break;
    default:
      break;
  }
  // The press, move and release handlers and the capture are the base's.
  return ChildControl::handle(message, wparam, lparam);
}

}  // namespace runtime
