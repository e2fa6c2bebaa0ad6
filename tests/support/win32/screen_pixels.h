#pragma once
// Reading pixels back in tests: from a device context in one bulk read, and from the screen
// by waiting for the expected picture. Under Wine a window's drawing reaches the X server
// some time after the call that drew it returns (the window's surface is flushed while its
// thread handles messages), so a test never reads the screen once: it pumps messages and
// reads again until the pixels are right or a deadline passes, then names what it last saw.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/win32/gdi_scope.h"
#include "tests/support/win32/pump.h"

namespace test_support {

using Pixels = std::vector<COLORREF>;  // rows top first

struct PixelArea {
  int left, top, width, height;
};

// The pixels of `area` in `source`, through a 32-bit top-down DIB; empty if it cannot be made.
inline Pixels read_pixels(HDC source, PixelArea area) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = area.width;
  info.bmiHeader.biHeight = -area.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  runtime::GdiObject<HBITMAP> dib(CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const runtime::MemoryDC memory(source);
  Pixels pixels;
  if (!dib || !memory.get()) return pixels;
  {
    const runtime::ScopedSelectObject selected(memory.get(), dib.get());
    BitBlt(memory.get(), 0, 0, area.width, area.height, source, area.left, area.top, SRCCOPY);
  }
  GdiFlush();
  const auto* quads = static_cast<const RGBQUAD*>(bits);
  for (int i = 0; i < area.width * area.height; ++i) {
    pixels.push_back(RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue));
  }
  return pixels;
}

inline std::string colour_text(COLORREF colour) {
  char text[32];
  std::snprintf(text, sizeof text, "RGB(%d, %d, %d)", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

// How `got` differs from `expected`, both pixels of `area`, with places in the area's
// coordinates; empty when they are the same.
inline std::string describe_difference(const Pixels& expected, const Pixels& got, PixelArea area) {
  if (expected.size() != got.size()) {
    return "expected " + std::to_string(expected.size()) + " pixels, got " + std::to_string(got.size());
  }
  int wrong = 0;
  std::string first;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] == got[i]) continue;
    if (wrong++ == 0) {
      first = "first at " + std::to_string(area.left + int(i % area.width)) + "," +
              std::to_string(area.top + int(i / area.width)) + ": expected " + colour_text(expected[i]) + ", got " +
              colour_text(got[i]);
    }
  }
  return wrong == 0 ? "" : std::to_string(wrong) + " of " + std::to_string(got.size()) + " pixels differ, " + first;
}

// Succeeds as soon as the screen shows `expected` in `area`; fails after `timeout_ms` with
// the difference it last read.
inline ::testing::AssertionResult screen_shows(PixelArea area, const Pixels& expected, DWORD timeout_ms = 5000) {
  Pixels got;
  const auto shown = [&] {
    const runtime::ScopedGetDC screen(nullptr);
    got = read_pixels(screen.get(), area);
    return got == expected;
  };
  if (pump_until(shown, timeout_ms)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "within " << timeout_ms << " ms the screen's " << area.width << " x "
                                       << area.height << " pixels at " << area.left << "," << area.top
                                       << " did not show the expected picture; last read: "
                                       << describe_difference(expected, got, area);
}

inline ::testing::AssertionResult screen_shows(int x, int y, COLORREF expected, DWORD timeout_ms = 5000) {
  return screen_shows({x, y, 1, 1}, {expected}, timeout_ms);
}

}  // namespace test_support
