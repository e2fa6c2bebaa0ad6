// Stored pictures and the image control inside a real form: pictures decoded from their
// file bytes, shown at their natural size in the control's top-left corner, cut when the
// control is smaller, and the container's own pixels everywhere else.
#include "runtime/win32/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "runtime/win32/form.h"
#include "runtime/win32/gdi_scope.h"
#include "tests/support/win32/bitmap_file.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/pixels.h"
#include "tests/support/win32/pump.h"

namespace runtime {
namespace {

using test_support::Pixels;
using test_support::describe_difference;
using test_support::read_pixels;

// A 16 x 8 JPEG (no chroma subsampling): red-ish on the left half, blue-ish on the right.
constexpr unsigned char kTwoColourJpeg[] = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
    0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x02, 0x01, 0x01, 0x01, 0x01, 0x01, 0x02,
    0x01, 0x01, 0x01, 0x02, 0x02, 0x02, 0x02, 0x02, 0x04, 0x03, 0x02, 0x02, 0x02, 0x02, 0x05, 0x04,
    0x04, 0x03, 0x04, 0x06, 0x05, 0x06, 0x06, 0x06, 0x05, 0x06, 0x06, 0x06, 0x07, 0x09, 0x08, 0x06,
    0x07, 0x09, 0x07, 0x06, 0x06, 0x08, 0x0b, 0x08, 0x09, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x06, 0x08,
    0x0b, 0x0c, 0x0b, 0x0a, 0x0c, 0x09, 0x0a, 0x0a, 0x0a, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x02, 0x02,
    0x02, 0x02, 0x02, 0x02, 0x05, 0x03, 0x03, 0x05, 0x0a, 0x07, 0x06, 0x07, 0x0a, 0x0a, 0x0a, 0x0a,
    0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a,
    0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a,
    0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0xff, 0xc0,
    0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x10, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11,
    0x01, 0xff, 0xc4, 0x00, 0x15, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x08, 0xff, 0xc4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xc4,
    0x00, 0x15, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x09, 0x07, 0xff, 0xc4, 0x00, 0x14, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xda, 0x00, 0x0c, 0x03,
    0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0x97, 0xd1, 0x32, 0x80, 0x3b, 0x34, 0x81,
    0x9d, 0xff, 0xd9,
};

// Every pixel its own colour, so a shifted, stretched or flipped picture shows.
COLORREF pattern(int x, int y) { return RGB(40 + x * 13 % 200, 30 + y * 17 % 200, 0x99); }

// Every bitmap in these tests has the colours of pattern(), so an expected pixel can be worked out
// from its place in the picture alone, without reading the file bytes back.
std::vector<std::byte> bitmap_file(int width, int height) { return test_support::bitmap_file(width, height, pattern); }

// The picture goes through the file decoder even in the form tests, so a decoding error shows up
// there too.
std::shared_ptr<const StoredPicture> pattern_picture(int width, int height) {
  return std::make_shared<const StoredPicture>(StoredPicture::from_bytes(bitmap_file(width, height)));
}

// Both the form's look and plain_back() take this colour. Its blue is 0x60 while pattern() has
// 0x99 in every pixel, so a picture pixel can never pass for the background or the other way
// round.
constexpr COLORREF kBack = RGB(0x20, 0x40, 0x60);  // the form's back colour
constexpr int kLeft = 10, kTop = 12;                // the image's place in the form, pixels
// Must not exceed kLeft or kTop, or the checked view would start outside the form. With 3 it
// starts at form pixel (7, 9).
constexpr int kMargin = 3;                          // pixels checked around what the image may cover

// Hosts a single image whose window is made in on_load(). The Image object exists from
// construction, so a test can hand it a picture before there is a window to show it.
class ImageForm : public Form {
 public:
  explicit ImageForm(ControlLook image_look)
      : Form(test_support::host_look(L"image host", 120, 80, kBack)), image(image_look) {}
  Image image;

 protected:
  void on_load() override { image.create_in(*this); }
};

// What the form shows around and under the image: the picture where both the picture and
// the control reach, `container(x, y)` everywhere else (form pixels).
template <class Container>
Pixels expected_view(int control_width, int control_height, const StoredPicture* picture, int view_width,
                     int view_height, Container container) {
  // Filled row by row from the view's top-left corner, the same rectangle that view_shows()
  // compares; the two must start at the same form pixel.
  Pixels pixels;
  for (int y = kTop - kMargin; y < kTop - kMargin + view_height; ++y) {
    for (int x = kLeft - kMargin; x < kLeft - kMargin + view_width; ++x) {
      // Form pixel to image pixel. With an 8 x 5 control and a 13 x 7 picture, form pixel (18, 12)
      // gives px = 8, py = 0: inside the picture but past the control's last column, 7, so the
      // container is expected.
      const int px = x - kLeft, py = y - kTop;
      const bool in_control = px >= 0 && py >= 0 && px < control_width && py < control_height;
      // The null test comes first: without a picture the size is never asked for, and the whole
      // view is the container's.
      const bool in_picture = picture && px >= 0 && py >= 0 && px < picture->width() && py < picture->height();
      // The two sources count from different corners: pattern() takes picture pixels, container()
      // takes form pixels, so a drawing on the form must go on unshifted beneath the control.
      pixels.push_back(in_control && in_picture ? pattern(px, py) : container(x, y));
    }
  }
  return pixels;
}

COLORREF plain_back(int, int) { return kBack; }

class ImageTest : public ::testing::Test {
 protected:
  // Runs after each form test, so that a quit message from an unloaded form does not stay in the
  // thread's queue for the next test's message loop.
  void TearDown() override { test_support::take_quit_message(); }

  // Waits for the form's view around the image to show `expected`.
  static ::testing::AssertionResult view_shows(const Pixels& expected, int view_width, int view_height) {
    return test_support::screen_shows(kLeft - kMargin, kTop - kMargin, view_width, view_height, expected);
  }
};

struct PlacementCase {
  const char* name;
  int control_width, control_height;
  int picture_width, picture_height;
};

// What stays visible is the smaller of the two sizes on each axis: 13 x 7, 13 x 7, 8 x 5, 13 x 4
// and 17 x 9. The fourth and the last are cut in height only, so the axes must be handled
// separately.
const PlacementCase kPlacements[] = {
    {"picture fills the control", 13, 7, 13, 7},
    {"control larger: picture top-left, container elsewhere", 30, 20, 13, 7},
    {"control smaller: picture cut at the right and bottom", 8, 5, 13, 7},
    {"control wider but lower than the picture", 30, 4, 13, 7},
    {"odd sizes", 21, 9, 17, 11},
};

TEST_F(ImageTest, ShowsThePictureAtItsNaturalSizeInTheTopLeftCorner) {
  for (const PlacementCase& c : kPlacements) {
    SCOPED_TRACE(c.name);
    ImageForm form({pixels(kLeft, kTop, c.control_width, c.control_height)});
    form.show();
    const auto picture = pattern_picture(c.picture_width, c.picture_height);
    // Set once the form is up, so the control has to repaint itself to pass.
    form.image.set_picture(picture);
    // Sized by the larger of control and picture, so a picture spilling out of a small control is
    // caught: control 8 and picture 13 give a view 13 + 6 = 19 pixels wide.
    const int view_width = std::max(c.control_width, c.picture_width) + 2 * kMargin;
    const int view_height = std::max(c.control_height, c.picture_height) + 2 * kMargin;
    const Pixels expected =
        expected_view(c.control_width, c.control_height, picture.get(), view_width, view_height, plain_back);
    EXPECT_TRUE(view_shows(expected, view_width, view_height));
    form.unload();
  }
}

// One control goes through four states, and each is checked over the same area, so whatever a
// former state leaves on the screen fails the next check.
TEST_F(ImageTest, FollowsTheControlsSizeAndItsPicture) {
  ImageForm form({pixels(kLeft, kTop, 8, 5)});
  const auto first = pattern_picture(13, 7);
  form.image.set_picture(first);  // before the control exists: shown once it does
  form.show();
  // Fits the largest size the control takes here, 30 x 30, and is used from the start, while the
  // control is still 8 x 5.
  constexpr int kView = 30 + 2 * kMargin;
  EXPECT_TRUE(view_shows(expected_view(8, 5, first.get(), kView, kView, plain_back), kView, kView))
      << "picture set before the control was created";

  // The qualifier is needed: plain Pixels means the test helpers' list of colours here, not the
  // runtime's unit of length.
  form.image.resize(runtime::Pixels(30), runtime::Pixels(30));
  EXPECT_TRUE(view_shows(expected_view(30, 30, first.get(), kView, kView, plain_back), kView, kView))
      << "control grown to 30 x 30";

  // Both pictures have the same colour at the same place, so the check rests on the part of the
  // first one outside 5 x 3, which must turn back into the form's colour.
  const auto second = pattern_picture(5, 3);
  form.image.set_picture(second);
  EXPECT_TRUE(view_shows(expected_view(30, 30, second.get(), kView, kView, plain_back), kView, kView))
      << "picture replaced by a smaller one";

  form.image.set_picture(nullptr);
  EXPECT_TRUE(view_shows(expected_view(30, 30, nullptr, kView, kView, plain_back), kView, kView))
      << "picture taken away";
  form.unload();
}

TEST_F(ImageTest, WhatTheContainerDrewShowsAroundThePicture) {
  ImageForm form({pixels(kLeft, kTop, 30, 20)});
  form.show();
  // Stripes on the form's surface, under the image and around it.
  const auto stripes = [](int x, int) { return x % 2 ? RGB(0xF0, 0xE0, 0x10) : RGB(0x10, 0x90, 0x30); };
  // Stripes one pixel wide change colour at every column, so a background copied one pixel too far
  // left or right has all its colours swapped.
  for (int x = 0; x < form.surface().width(); ++x) {
    GdiObject<HBRUSH> brush(CreateSolidBrush(stripes(x, 0)));
    // The right and bottom edges of a RECT are not filled, so x to x + 1 is a single column.
    const RECT column{x, 0, x + 1, form.surface().height()};
    FillRect(form.surface().dc(), &column, brush.get());
  }
  form.refresh();
  const auto picture = pattern_picture(13, 7);
  form.image.set_picture(picture);
  constexpr int kWidth = 30 + 2 * kMargin, kHeight = 20 + 2 * kMargin;
  EXPECT_TRUE(view_shows(expected_view(30, 20, picture.get(), kWidth, kHeight, stripes), kWidth, kHeight));
  form.unload();
}

TEST(StoredPictureTest, BitmapDecodesToItsExactPixels) {
  for (const auto& [width, height] : {std::pair{13, 7}, std::pair{1, 1}, std::pair{64, 3}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const StoredPicture picture = StoredPicture::from_bytes(bitmap_file(width, height));
    // Stops the case when the size is wrong, as the canvas and the pixels read below rely on it.
    ASSERT_EQ(std::pair(picture.width(), picture.height()), std::pair(width, height));
    const ScopedGetDC screen(nullptr);
    const MemoryDC memory(screen.get());
    // Made to match the screen, not the memory DC: a new memory DC holds a one-pixel monochrome
    // bitmap, and a canvas matching that would lose the colours.
    GdiObject<HBITMAP> canvas(CreateCompatibleBitmap(screen.get(), width, height));
    // Declared last so that it is destroyed first: the canvas must be out of the DC before it is
    // deleted.
    const ScopedSelectObject selected(memory.get(), canvas.get());
    picture.draw(memory.get(), 0, 0);
    Pixels expected;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) expected.push_back(pattern(x, y));
    }
    // Comparing a description instead of the two lists makes a failure say what differs.
    EXPECT_EQ(describe_difference(expected, read_pixels(memory.get(), 0, 0, width, height), 0, 0, width), "");
  }
}

TEST(StoredPictureTest, JpegDecodesToItsColours) {
  const auto* bytes = reinterpret_cast<const std::byte*>(kTwoColourJpeg);
  const StoredPicture picture = StoredPicture::from_bytes({bytes, sizeof kTwoColourJpeg});
  ASSERT_EQ(std::pair(picture.width(), picture.height()), std::pair(16, 8));
  const ScopedGetDC screen(nullptr);
  const MemoryDC memory(screen.get());
  GdiObject<HBITMAP> canvas(CreateCompatibleBitmap(screen.get(), 16, 8));
  const ScopedSelectObject selected(memory.get(), canvas.get());
  picture.draw(memory.get(), 0, 0);
  const Pixels got = read_pixels(memory.get(), 0, 0, 16, 8);
  // JPEG is lossy: each half within a few steps of its colour.
  const auto close_to = [](COLORREF a, COLORREF b) {
    // Each channel is compared by itself, as int, so the difference may be negative before abs:
    // 196 against 200 passes, 195 does not.
    return std::abs(GetRValue(a) - GetRValue(b)) <= 4 && std::abs(GetGValue(a) - GetGValue(b)) <= 4 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 4;
  };
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The border lies between columns 7 and 8, and even the pixels next to it must keep to their
      // own half's colour.
      const COLORREF expected = x < 8 ? RGB(200, 40, 40) : RGB(40, 60, 210);
      // Rows follow one another from the top: x = 5, y = 2 is element 2 * 16 + 5 = 37.
      const COLORREF pixel = got[std::size_t(y) * 16 + x];
      EXPECT_TRUE(close_to(pixel, expected)) << "at " << x << "," << y << ": expected about " << std::hex << expected
                                         << ", got " << pixel;
    }
  }
}

TEST(StoredPictureTest, WhatIsNoPictureThrows) {
  const std::vector<std::byte> bitmap = bitmap_file(13, 7);
  const std::string text = "not a picture at all";
  // The spans only borrow their bytes, so `bitmap` and `text` must outlive this table. Twenty
  // bytes hold the 14-byte file header and just 6 bytes of the info header after it.
  const struct {
    const char* name;
    std::span<const std::byte> bytes;
  } cases[] = {
      {"no bytes", {}},
      {"text", {reinterpret_cast<const std::byte*>(text.data()), text.size()}},
      {"a bitmap cut inside its header", std::span(bitmap).first(20)},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(StoredPicture::from_bytes(c.bytes), PictureError) << c.name;
  }
  // A null name gives the module of the running test program, so the lookup fails on the resource
  // name, not on the module.
  EXPECT_THROW(StoredPicture::from_resource(GetModuleHandleW(nullptr), L"NO_SUCH_PICTURE"), PictureError);
}

}  // namespace
}  // namespace runtime
