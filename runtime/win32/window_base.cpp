/*
 * Connects window handles to C++ objects through the window's user data. CreateWindowExW carries
 * the object's pointer to WM_NCCREATE, which stores it; later messages find the object there and
 * go to its handler, and WM_NCDESTROY cuts the link. While the user data is zero, messages get the
 * default handling.
 */
#include "runtime/win32/window_base.h"

#include "runtime/win32/program.h"

#include <cwchar>
#include <iterator>

namespace runtime {
namespace {

constexpr wchar_t kClassName[] = L"VorteloWindow";

void register_class_once(WNDPROC procedure) {
  // The static initialiser runs once, on the first call. CS_DBLCLKS is needed for windows of this
  // class to receive double-click messages.
  static const ATOM atom = [procedure] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance();
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kClassName;
    return RegisterClassExW(&window_class);
  }();
  (void)atom;
}

}  // namespace

WindowBase::~WindowBase() {
  // The derived parts are gone: the last messages go to the default handling only.
  if (!hwnd_) return;
  // DestroyWindow sends its messages before it returns; with the link still in place they would
  // reach the pure virtual handle.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

void WindowBase::create(DWORD ex_style, DWORD style, const wchar_t* caption, HWND parent, int x,
                        int y, int width, int height) {
  register_class_once(&WindowBase::procedure);
  // The result is not needed: procedure sets hwnd_ during the call. After a failure exists() is
  // false.
  CreateWindowExW(ex_style, kClassName, caption, style, x, y, width, height, parent, nullptr,
                  instance(), this);
}

WindowBase* WindowBase::of(HWND hwnd) {
  // One character more than the name needs, so a longer class name that merely starts the same is
  // not cut down to a match.
  wchar_t class_name[std::size(kClassName) + 1] = {};
  if (!hwnd || !GetClassNameW(hwnd, class_name, int(std::size(class_name))) || wcscmp(class_name, kClassName) != 0) {
    return nullptr;
  }
  return reinterpret_cast<WindowBase*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void WindowBase::destroy() {
  if (hwnd_) DestroyWindow(hwnd_);
}

LRESULT CALLBACK WindowBase::procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* creating = static_cast<WindowBase*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    creating->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
  }
  auto* self = reinterpret_cast<WindowBase*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The link and hwnd_ are cleared before on_destroyed, so exists() is already false there and
    // the destructor won't destroy the window again.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    self->on_destroyed();
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  try {
    // A result of 0 still counts as handled; an empty optional falls through to the default
    // handling.
    if (const auto result = self->handle(message, wparam, lparam)) return *result;
  } catch (...) {
    // An escaped failure leaves the message to the default handling.
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace runtime
