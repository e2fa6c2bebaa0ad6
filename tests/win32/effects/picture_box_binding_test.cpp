// A picture box's binding against the conversions it replaces on a 32-bit screen: what it
// reads is what GetDIBits reads from the box's surface, and what it draws leaves the surface
// as StretchDIBits over the back colour would, every byte of every pixel, for surfaces of the
// picture's size, smaller (a box with a border) and larger (a smaller picture).
#include "effects/win32/picture_box_binding.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "runtime/win32/bgrx_bitmap.h"
#include "runtime/win32/form.h"
#include "runtime/win32/screen.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/pump.h"

namespace effects {
namespace {

using Bytes = std::vector<std::uint8_t>;  // 32-bit DIB layout: rows bottom-up, B, G, R, unused

constexpr COLORREF kBack = RGB(0x24, 0x68, 0xAC);

BITMAPINFO dib_info(PixelSize size) { return runtime::bgrx_bitmap_info(size.width, size.height); }

Bytes random_bytes(PixelSize size, unsigned seed) {
  std::mt19937 generator(seed);
  Bytes bytes(std::size_t(size.width) * size.height * 4);
  for (auto& byte : bytes) byte = std::uint8_t(generator());
  return bytes;
}

Bytes bits_of(HBITMAP bitmap, PixelSize size) {
  BITMAPINFO info = dib_info(size);
  Bytes bits(std::size_t(size.width) * size.height * 4);
  const runtime::ScopedGetDC screen(nullptr);
  GetDIBits(screen.get(), bitmap, 0, UINT(size.height), bits.data(), &info, DIB_RGB_COLORS);
  return bits;
}

PixelSize surface_size(runtime::PictureBox& box) { return {box.surface().width(), box.surface().height()}; }

// The conversion a copy of rows stands in for: the back colour, then the picture put on a
// screen-compatible bitmap by StretchDIBits at the top-left corner.
Bytes drawn_by_stretch(const Bytes& picture, PixelSize picture_size, PixelSize surface) {
  const runtime::ScopedGetDC screen(nullptr);
  const runtime::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get(), surface.width, surface.height));
  {
    const runtime::MemoryDC dc(screen.get());
    const runtime::ScopedSelectObject selected(dc.get(), bitmap.get());
    const RECT whole{0, 0, surface.width, surface.height};
    const runtime::GdiObject<HBRUSH> brush(CreateSolidBrush(kBack));
    FillRect(dc.get(), &whole, brush.get());
    BITMAPINFO info = dib_info(picture_size);
    StretchDIBits(dc.get(), 0, 0, picture_size.width, picture_size.height, 0, 0, picture_size.width,
                  picture_size.height, picture.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  }
  return bits_of(bitmap.get(), surface);
}

// The read a copy of rows stands in for: GetDIBits of the whole surface, the overlap with the
// box's pixel size copied with the top-left corners together, the rest of the buffer left as it was.
Bytes read_by_getdibits(runtime::PictureBox& box, PixelSize size, std::uint8_t untouched) {
  const PixelSize surface = surface_size(box);
  const Bytes image = bits_of(box.surface().bitmap(), surface);
  Bytes buffer(std::size_t(size.width) * size.height * 4, untouched);
  for (int row = 1; row <= std::min(surface.height, size.height); ++row) {
    std::memcpy(&buffer[std::size_t(size.height - row) * size.width * 4],
                &image[std::size_t(surface.height - row) * surface.width * 4],
                std::size_t(std::min(surface.width, size.width)) * 4);
  }
  return buffer;
}

class HostForm : public runtime::Form {
 public:
  HostForm() : Form(test_support::host_look(L"binding host", 300, 200)) {}
  runtime::Frame frame{{runtime::pixels(0, 0, 300, 200), RGB(0, 0, 0)}};
  runtime::PictureBox box{{runtime::twips(0, 0, 1500, 1380), kBack, false}};  // 100 x 92

 protected:
  void on_load() override {
    frame.create_in(*this);
    box.create_in(frame);
  }
};

class BindingTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    const runtime::Scale& scale = runtime::screen_scale();
    if (scale.twips_per_pixel_x != 15 || scale.twips_per_pixel_y != 15) GTEST_SKIP() << "the box assumes 96 dpi";
    const runtime::ScopedGetDC screen(nullptr);
    if (GetDeviceCaps(screen.get(), BITSPIXEL) != 32) GTEST_SKIP() << "rows are copied on 32-bit screens";
    form.show();
    if (GetParam()) {  // a border: the surface is smaller than the box's outer size
      const HWND box = form.box.hwnd();
      SetWindowLongW(box, GWL_STYLE, GetWindowLongW(box, GWL_STYLE) | WS_BORDER);
      SetWindowPos(box, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
  }
  void TearDown() override {
    form.unload();
    test_support::take_quit_message();
  }

  HostForm form;
};

TEST_P(BindingTest, ReadsWhatGetDIBitsReads) {
  PictureBoxBinding binding(form.box);
  const PixelSize size = binding.pixel_size();
  // A picture with every byte set, the fourth included, as a copy from a DIB leaves it.
  const PixelSize surface = surface_size(form.box);
  const Bytes picture = random_bytes(surface, 5);
  BITMAPINFO info = dib_info(surface);
  SetDIBitsToDevice(form.box.surface().dc(), 0, 0, surface.width, surface.height, 0, 0, 0, surface.height,
                    picture.data(), &info, DIB_RGB_COLORS);
  SetPixelV(form.box.surface().dc(), 3, 4, RGB(9, 8, 7));

  Bytes got(std::size_t(size.width) * size.height * 4, 0xEE);
  ASSERT_TRUE(binding.read_picture(got));
  EXPECT_EQ(got, read_by_getdibits(form.box, size, 0xEE));
}

TEST_P(BindingTest, DrawsWhatStretchDIBitsDrewOverTheBackColour) {
  PictureBoxBinding binding(form.box);
  const PixelSize whole = binding.pixel_size();
  for (const PixelSize picture_size : {whole, PixelSize{61, 40}, PixelSize{whole.width, 17}, PixelSize{13, whole.height}}) {
    SCOPED_TRACE(testing::Message() << "picture " << picture_size.width << " x " << picture_size.height);
    form.box.surface().clear(RGB(0xFF, 0xFF, 0xFF));  // an older drawing, to be covered
    const Bytes picture = random_bytes(picture_size, unsigned(picture_size.width * 1000 + picture_size.height));
    ASSERT_TRUE(binding.draw(picture, picture_size));
    const PixelSize surface = surface_size(form.box);
    EXPECT_EQ(bits_of(form.box.surface().bitmap(), surface), drawn_by_stretch(picture, picture_size, surface));
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, BindingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WithBorder" : "Borderless"; });

}  // namespace
}  // namespace effects
