// message_box_report TITLE
// Waits up to ten seconds for a message box with this title, prints its text in UTF-8 (a
// text of several lines on as many lines) and its icon ("error", "information", "other" or
// "none") on the line after, then presses its OK button. Exits with 1 when no such message box shows.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "runtime/win32/gdi_scope.h"
#include "runtime/win32/text.h"

namespace {

// The static control of a message box that holds its icon, and the one with its text.
constexpr int icon_control = 0x0440;
constexpr int text_control = 0xFFFF;

using Pixels = std::vector<std::uint32_t>;

// 32 x 32 pixels of `source` from `x`, `y`, read through a DIB section.
Pixels pixels_of(HDC source, int x, int y) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const runtime::GdiObject<HBITMAP> canvas(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const runtime::MemoryDC dc(nullptr);
  if (!canvas || !dc.get()) return {};
  const runtime::ScopedSelectObject selected(dc.get(), canvas.get());
  BitBlt(dc.get(), 0, 0, 32, 32, source, x, y, SRCCOPY);
  GdiFlush();
  Pixels pixels(static_cast<const std::uint32_t*>(bits), static_cast<const std::uint32_t*>(bits) + 32 * 32);
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;  // the screen's fourth byte reads 0
  return pixels;
}

// A system icon as a message box shows it: over the dialog's face colour.
Pixels system_icon(const wchar_t* name) {
  const runtime::ScopedGetDC screen(nullptr);
  const runtime::GdiObject<HBITMAP> canvas(CreateCompatibleBitmap(screen.get(), 32, 32));
  const runtime::MemoryDC dc(screen.get());
  const runtime::ScopedSelectObject selected(dc.get(), canvas.get());
  const RECT all{0, 0, 32, 32};
  FillRect(dc.get(), &all, GetSysColorBrush(COLOR_BTNFACE));
  DrawIconEx(dc.get(), 0, 0, LoadIconW(nullptr, name), 32, 32, 0, nullptr, DI_NORMAL);
  return pixels_of(dc.get(), 0, 0);
}

// The icon a message box shows, told from the screen: another process's icon handle
// cannot be drawn here, but its pixels can be read where the box shows them.
const char* icon_kind(HWND box) {
  const HWND icon = GetDlgItem(box, icon_control);
  if (!icon || !IsWindowVisible(icon)) return "none";
  const Pixels error = system_icon(IDI_ERROR), information = system_icon(IDI_INFORMATION);
  for (int tries = 0; tries < 300; ++tries) {
    RECT place{};
    GetWindowRect(icon, &place);
    const runtime::ScopedGetDC screen(nullptr);
    const Pixels shown = pixels_of(screen.get(), place.left, place.top);
    if (shown == error) return "error";
    if (shown == information) return "information";
    Sleep(10);
  }
  return "other";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  for (int tries = 0; tries < 1000; ++tries) {
    if (const HWND box = FindWindowW(L"#32770", argv[1])) {
      wchar_t text[1024] = {};
      GetDlgItemTextW(box, text_control, text, 1024);
      std::printf("%s\n%s\n", runtime::to_utf8(text).c_str(), icon_kind(box));
      std::fflush(stdout);
      PostMessageW(box, WM_COMMAND, IDOK, 0);
      return 0;
    }
    Sleep(10);
  }
  return 1;
}
