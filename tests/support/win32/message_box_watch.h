#pragma once
// Watches for a message box from another thread: waits for a dialog with the given title,
// records its text, then presses OK. The test's own thread stays inside
// MessageBoxW meanwhile.
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace test_support {

class MessageBoxWatch {
 public:
  explicit MessageBoxWatch(std::wstring title)
      : title_(std::move(title)), watcher_([this] { watch(); }) {}
  ~MessageBoxWatch() { finish(); }
  MessageBoxWatch(const MessageBoxWatch&) = delete;
  MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

  // Each waits for the watcher to finish first.
  bool seen() { return finish(), seen_; }
  const std::wstring& text() { return finish(), text_; }

 private:
  void finish() {
    if (watcher_.joinable()) watcher_.join();
  }

  void watch() {
    for (int tries = 0; tries < 500 && !seen_; ++tries) {
      if (HWND box = FindWindowW(L"#32770", title_.c_str())) {
        wchar_t buffer[1024] = {};
        // 0xFFFF is the static control that holds a message box's text.
        GetDlgItemTextW(box, 0xFFFF, buffer, 1024);
        text_ = buffer;
        seen_ = true;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return;
      }
      Sleep(10);
    }
  }

  std::wstring title_;
  std::wstring text_;
  std::atomic<bool> seen_ = false;
  std::thread watcher_;
};

}  // namespace test_support
