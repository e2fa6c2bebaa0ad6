// Picture boxes and frames inside a real form: placement units, hiding, clicks through a
// window region with real mouse input, key preview, and a backdrop repainted round a disk.
#include "runtime/win32/controls.h"

#include <gtest/gtest.h>

#include <span>

#include "runtime/win32/form.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/mouse_input.h"
#include "tests/support/win32/pump.h"
#include "tests/support/win32/pixels.h"

namespace runtime {
namespace {

// Exercises picture boxes and frames as child windows of a live form, with real clicks and colours
// read from the screen. HostForm creates each parent before its child: the frame, then master
// inside it, and disk directly on the form. ControlsTest shows that form before a test and clears
// the quit message after it. BackdropForm instead lays a round disk over a box that fills the
// form, for the partial refresh. Points given to click_at and screen_shows are the same numbers as
// positions inside the form.
class HostForm : public Form {
 public:
  static FormLook look() {
    FormLook look = test_support::host_look(L"controls host", 600, 400);
    look.key_preview = true;
    return look;
  }
  HostForm() : Form(look()) {}
  Frame frame{{twips(1920, 180, 1875, 3255), RGB(0, 0, 0), false}};  // hidden
  PictureBox master{{twips(180, 180, 1500, 1380), RGB(0xC0, 0xC0, 0xC0)}};
  PictureBox disk{{pixels(268, 12, 120, 120), RGB(0x80, 0x80, 0x80)}};
  int keys = 0;

 protected:
  void on_load() override {
    frame.create_in(*this);
    master.create_in(frame);
    disk.create_in(*this);
  }
  // The comma expression returns an optional that holds 0, not an empty one, so the key counts as
  // answered and Form::handle does not see it.
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_KEYDOWN) return ++keys, 0;
    return Form::handle(message, wparam, lparam);
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { form.show(); }
  void TearDown() override {
    form.unload();
    test_support::take_quit_message();
  }
  HostForm form;
};

TEST_F(ControlsTest, FramesPlaceInTwipsFormsInPixels) {
  // At 15 twips to the pixel, 1500 / 15 = 100 wide and 1380 / 15 = 92 high.
  EXPECT_EQ(form.master.scale_width(), 100);
  EXPECT_EQ(form.master.scale_height(), 92);
  EXPECT_EQ(form.master.place<Twips>().width, Twips(1500));
  EXPECT_EQ(form.master.place<Twips>().left, Twips(180));
  EXPECT_EQ(form.disk.place<Pixels>().left, Pixels(268));
  EXPECT_EQ(form.disk.scale_width(), 120);
  EXPECT_FALSE(IsWindowVisible(form.frame.hwnd()));

  form.master.resize(Twips(7680), Twips(7680));  // 512 pixels
  EXPECT_EQ(form.master.scale_width(), 512);
  EXPECT_EQ(form.master.surface().width(), 512) << "the surface follows the box's size";
  form.disk.move(pixels(10, 20, 300, 300));
  EXPECT_EQ(form.disk.place<Pixels>().top, Pixels(20));
  EXPECT_EQ(form.disk.place<Pixels>().height, Pixels(300));
}

using test_support::click_at;

TEST_F(ControlsTest, ClicksCountOnlyInsideTheWindowRegion) {
  int clicks = 0;
  form.disk.on_click = [&] { ++clicks; };
  form.disk.move(pixels(100, 100, 200, 200));
  // The system owns the region once it is set, so it must not be deleted here. Its coordinates
  // start at the box's own corner.
  SetWindowRgn(form.disk.hwnd(), CreateEllipticRgn(0, 0, 200, 200), TRUE);

  click_at(200, 200);  // the circle's centre
  ASSERT_TRUE(test_support::pump_until([&] { return clicks == 1; })) << "clicks: " << clicks;
  // This is (3, 3) within the box, about 137 pixels from the centre at (100, 100), while the
  // radius is 100.
  click_at(103, 103);  // inside the square, outside the circle: the form's
  // A click that should not come cannot be waited for, so messages are pumped for the full time to
  // let a stray one arrive.
  test_support::pump_until([] { return false; }, 200);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, KeysReachTheFormWhicheverControlHasThem) {
  // One key goes to a box nested in the frame and one to a box directly on the form, so preview
  // has to work at both depths.
  SendMessageW(form.master.hwnd(), WM_KEYDOWN, VK_SPACE, 0);
  SendMessageW(form.disk.hwnd(), WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(form.keys, 2);
}

TEST(KeyPreviewTest, FormWithoutKeyPreviewSeesOnlyItsOwnKeys) {
  class Plain : public Form {
   public:
    Plain() : Form(test_support::host_look(L"no key preview", 200, 200)) {}
    PictureBox box{{pixels(0, 0, 50, 50)}};
    int keys = 0;

   protected:
    void on_load() override { box.create_in(*this); }
    std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override {
      if (message == WM_KEYDOWN) return ++keys, 0;
      return Form::handle(message, wparam, lparam);
    }
  } form;
  form.show();
  SendMessageW(form.box.hwnd(), WM_KEYDOWN, 'A', 0);
  SendMessageW(form.hwnd(), WM_KEYDOWN, 'B', 0);
  // A count of 2 would mean the form also saw the box's key, and 0 that it missed its own.
  EXPECT_EQ(form.keys, 1);
  form.unload();
  test_support::take_quit_message();
}

TEST_F(ControlsTest, PictureBoxSurfaceIsShown) {
  form.disk.move(pixels(0, 0, 50, 50));
  form.disk.surface().clear(RGB(0x11, 0x22, 0x33));
  form.disk.refresh();
  EXPECT_TRUE(test_support::screen_shows(25, 25, RGB(0x11, 0x22, 0x33)));
}

// A backdrop box under a round disk, as the saver lays them out.
class BackdropForm : public Form {
 public:
  BackdropForm() : Form(test_support::host_look(L"backdrop host", 300, 200)) {}
  PictureBox backdrop{{pixels(0, 0, 300, 200), RGB(0x80, 0x80, 0x80)}};
  PictureBox disk{{pixels(100, 50, 100, 100), RGB(0xFF, 0, 0)}};

 protected:
  void on_load() override {
    backdrop.create_in(*this);
    disk.create_in(*this);
    SetWindowRgn(disk.hwnd(), CreateEllipticRgn(0, 0, 100, 100), TRUE);
    // The disk must lie above the backdrop, which covers the same pixels. The flags keep place and
    // size, so the four zeros are ignored.
    SetWindowPos(disk.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
};

TEST(BackdropRefreshTest, PaintsTheAreasRoundWhatTheSiblingsCover) {
  BackdropForm form;
  form.show();
  form.disk.refresh();
  ASSERT_TRUE(test_support::screen_shows(150, 100, RGB(0xFF, 0, 0)));

  constexpr COLORREF kGreen = RGB(0, 0xFF, 0);
  // Changes only the surface; the screen stays grey until the refresh, which is how the point at
  // (60, 100) can show that nothing outside the area was painted.
  form.backdrop.surface().clear(kGreen);
  const RECT area{80, 40, 220, 160};
  // The disk's circle in the backdrop's coordinates: 0 to 100 both ways, moved by the disk's place
  // (100, 50). The point (103, 53) is about 66 from its centre with a radius of 50, so it is not
  // covered.
  const GdiObject<HRGN> covered(CreateEllipticRgn(100, 50, 200, 150));
  form.backdrop.refresh(std::span(&area, 1), covered.get());

  const struct {
    int x, y;
    COLORREF shows;
    const char* why;
  } points[] = {
      {90, 100, kGreen, "inside the area, beside the disk"},
      {210, 150, kGreen, "inside the area, below and right of the disk"},
      {103, 53, kGreen, "inside the disk's square, outside its circle"},
      {150, 100, RGB(0xFF, 0, 0), "the disk's centre: covered, left as the disk shows it"},
      {60, 100, RGB(0x80, 0x80, 0x80), "outside the area: not painted"},
  };
  for (const auto& point : points) {
    EXPECT_TRUE(test_support::screen_shows(point.x, point.y, point.shows)) << point.why;
  }
  form.unload();
  test_support::take_quit_message();
}

}  // namespace
}  // namespace runtime
