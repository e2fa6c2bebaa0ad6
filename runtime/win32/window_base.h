#pragma once
// The base of every window of the toolkit: owns its HWND, keeps `this` from WM_NCCREATE
// on and routes messages to one virtual handler. A C++ exception never crosses a window
// procedure: a handler that throws is treated as if it had not handled the message.
#include <windows.h>

#include <optional>

namespace runtime {

class WindowBase {
 public:
  WindowBase() = default;
  virtual ~WindowBase();
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  HWND hwnd() const { return hwnd_; }
  bool exists() const { return hwnd_ != nullptr; }

  // The toolkit's window behind `hwnd`, or none for a window of another class.
  static WindowBase* of(HWND hwnd);

 protected:
  // Creates the window with the toolkit's class; `this` receives its messages.
  void create(DWORD ex_style, DWORD style, const wchar_t* caption, HWND parent, int x, int y,
              int width, int height);
  // Destroys the window while its handlers still run; a derived class whose handlers
  // matter at the end calls it from its own destructor.
  void destroy();

  // A handled message returns its result; unhandled ones go to DefWindowProcW.
  virtual std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // Called once the window is gone (after WM_NCDESTROY).
  virtual void on_destroyed() {}

 private:
  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  HWND hwnd_ = nullptr;
};

}  // namespace runtime
