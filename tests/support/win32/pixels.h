#pragma once
// Reading pixels in tests, as colour numbers through a 32-bit top-down DIB: from any device
// context at once, and from the screen only by waiting for the expected picture. Under Wine a
// window's drawing reaches the X server some time after the call that drew it returns (the
// window's surface is flushed while its thread handles messages), so one read right after a
// repaint may still see the old picture. A screen read pumps messages and reads again until
// the pixels are right or a deadline passes, and then tells what it last saw.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "runtime/win32/dc_pixels.h"
#include "runtime/win32/gdi_scope.h"
#include "tests/support/win32/pump.h"

namespace test_support {

using Pixels = std::vector<COLORREF>;  // rows top first

// The pixels of `source` in the given rectangle; empty when they cannot be copied.
inline Pixels read_pixels(HDC source, int left, int top, int width, int height) {
  const std::vector<std::uint8_t> bytes = runtime::copy_bgrx(source, left, top, width, height);
  Pixels pixels;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) pixels.push_back(RGB(bytes[i + 2], bytes[i + 1], bytes[i]));
  return pixels;
}

inline std::string colour_text(COLORREF colour) {
  char text[32];
  std::snprintf(text, sizeof text, "RGB(%d, %d, %d)", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

// How `got` differs from `expected`, both the pixels of a rectangle at `left`, `top` that is
// `width` wide; places are named in the rectangle's coordinates. Empty when they are the same.
inline std::string describe_difference(const Pixels& expected, const Pixels& got, int left, int top, int width) {
  if (expected.size() != got.size()) {
    return "expected " + std::to_string(expected.size()) + " pixels, got " + std::to_string(got.size());
  }
  int wrong = 0;
  std::string first;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] == got[i]) continue;
    if (wrong++ == 0) {
      first = "first at " + std::to_string(left + int(i % width)) + "," + std::to_string(top + int(i / width)) +
              ": expected " + colour_text(expected[i]) + ", got " + colour_text(got[i]);
    }
  }
  return wrong == 0 ? "" : std::to_string(wrong) + " of " + std::to_string(got.size()) + " pixels differ, " + first;
}

struct ScreenRead {
  bool accepted;  // whether `accept` took a read before the deadline
  Pixels pixels;  // the last read: the accepted one, or what the screen showed at the deadline
};

// Reads the screen's rectangle until `accept` takes what it shows or `timeout_ms` has passed.
inline ScreenRead wait_for_screen(int left, int top, int width, int height,
                                  const std::function<bool(const Pixels&)>& accept, DWORD timeout_ms = 5000) {
  ScreenRead read{false, {}};
  read.accepted = pump_until([&] {
    const runtime::ScopedGetDC screen(nullptr);
    read.pixels = read_pixels(screen.get(), left, top, width, height);
    return accept(read.pixels);
  }, timeout_ms);
  return read;
}

// Succeeds as soon as the screen's rectangle shows `expected`; fails with the last difference.
inline ::testing::AssertionResult screen_shows(int left, int top, int width, int height, const Pixels& expected,
                                               DWORD timeout_ms = 5000) {
  const ScreenRead read =
      wait_for_screen(left, top, width, height, [&](const Pixels& pixels) { return pixels == expected; }, timeout_ms);
  if (read.accepted) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "within " << timeout_ms << " ms the screen's " << width << " x " << height
                                       << " pixels at " << left << "," << top
                                       << " did not show the expected picture; last read: "
                                       << describe_difference(expected, read.pixels, left, top, width);
}

inline ::testing::AssertionResult screen_shows(int x, int y, COLORREF expected, DWORD timeout_ms = 5000) {
  return screen_shows(x, y, 1, 1, {expected}, timeout_ms);
}

}  // namespace test_support
