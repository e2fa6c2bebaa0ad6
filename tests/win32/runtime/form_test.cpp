// Forms under Wine on a real (virtual) X display: load and unload order, outer size in
// twips, the persistent surface on screen, closing from outside, the end of the loop.
#include "runtime/win32/form.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/win32/screen.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/pump.h"
#include "tests/support/win32/pixels.h"

namespace runtime {
namespace {

// Follows a form from load to unload on a real window and checks its size and its drawing on the
// way. RecordingForm logs both handlers in one list, so a test sees at once whether each ran, how
// often and in which order. The forms start from plain_look, so the expected sizes begin at 200 by
// 100 pixels. Ending the last form posts a quit message to the thread the tests share, and
// FormTest takes it away after each of them.
class RecordingForm : public Form {
 public:
  explicit RecordingForm(FormLook look) : Form(std::move(look)) {}
  std::vector<std::string> events;
  // Starts as true so that the check for false also fails when on_load never ran.
  bool visible_at_load = true;

 protected:
  void on_load() override {
    events.push_back("load");
    visible_at_load = IsWindowVisible(hwnd());
  }
  void on_unload() override { events.push_back("unload"); }
};

FormLook plain_look(const wchar_t* caption) {
  return test_support::host_look(caption, 200, 100, RGB(0x20, 0x40, 0x60));  // 3000 x 1500 twips
}

class FormTest : public ::testing::Test {
 protected:
  void TearDown() override { test_support::take_quit_message(); }
};

TEST_F(FormTest, LoadRunsBeforeTheFirstShowAndUnloadDestroys) {
  RecordingForm form(plain_look(L"form one"));
  form.load();
  ASSERT_TRUE(form.loaded());
  EXPECT_FALSE(form.visible_at_load);
  form.show();
  EXPECT_TRUE(IsWindowVisible(form.hwnd()));
  form.load();  // a second load of a loaded form runs no handler
  // The count is shared by all forms, so one left over from another test would show here as well.
  EXPECT_EQ(Form::live_forms(), 1);

  form.unload();
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(form.events, (std::vector<std::string>{"load", "unload"}));
  EXPECT_EQ(Form::live_forms(), 0);
  EXPECT_TRUE(test_support::take_quit_message()) << "the last form's end must end the message loop";
}

TEST_F(FormTest, CloseFromOutsideUnloads) {
  RecordingForm form(plain_look(L"form two"));
  form.show();
  // Kept from before the close, because IsWindow has to be asked about the old handle once the
  // form has let go of its window.
  const HWND hwnd = form.hwnd();
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(form.events, (std::vector<std::string>{"load", "unload"}));
}

TEST_F(FormTest, OuterSizeInTwipsInsideInPixels) {
  // Fatal because the sizes below rest on it: 3000 / 15 = 200 and 1500 / 15 = 100.
  ASSERT_EQ(screen_scale().twips_per_pixel_x, 15.0) << "this prefix runs at 96 DPI";
  RecordingForm form(plain_look(L"form three"));
  form.show();
  RECT rect{};
  GetWindowRect(form.hwnd(), &rect);
  EXPECT_EQ(rect.right - rect.left, 200);
  EXPECT_EQ(rect.bottom - rect.top, 100);
  EXPECT_EQ(form.scale_width(), 200);
  EXPECT_EQ(form.scale_height(), 100);
  EXPECT_EQ(form.place<Twips>().width, Twips(3000));

  // Left, top, width and height: 1500 / 15 = 100, 750 / 15 = 50, 4500 / 15 = 300 and 3000 / 15 =
  // 200.
  form.move(twips(1500, 750, 4500, 3000));
  GetWindowRect(form.hwnd(), &rect);
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.top, 50);
  EXPECT_EQ(form.scale_width(), 300);
  EXPECT_EQ(form.scale_height(), 200);
}

TEST_F(FormTest, SurfaceSurvivesRepaintsAndGrowsWithTheWindow) {
  RecordingForm form(plain_look(L"form four"));
  form.show();
  // Puts the form in the screen's corner, so a point on its surface has the same coordinates on
  // the screen.
  form.move(twips(0, 0, 3000, 1500));
  SetPixel(form.surface().dc(), 10, 10, RGB(0xFF, 0, 0));
  // Forces an erase and a paint at once; the red pixel was drawn on the surface, not the window,
  // and must come back from there.
  RedrawWindow(form.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);

  EXPECT_TRUE(test_support::screen_shows(10, 10, RGB(0xFF, 0, 0)));
  EXPECT_TRUE(test_support::screen_shows(11, 10, RGB(0x20, 0x40, 0x60)));

  form.move(twips(0, 0, 4500, 3000));  // grows: the drawing stays, new area takes the back colour
  RedrawWindow(form.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(form.surface().width(), 300);
  EXPECT_TRUE(test_support::screen_shows(10, 10, RGB(0xFF, 0, 0)));
  // This point lies outside the old 200 by 100 surface, so its colour comes from the growth.
  EXPECT_TRUE(test_support::screen_shows(250, 150, RGB(0x20, 0x40, 0x60)));
}

TEST_F(FormTest, ModalShowReturnsWhenTheFormHasClosed) {
  RecordingForm form(plain_look(L"form five"));
  form.load();
  // The close arrives through the modal loop itself.
  PostMessageW(form.hwnd(), WM_CLOSE, 0, 0);
  // Returns only because the close is already queued; nothing else here would end the modal loop.
  form.show_modal();
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(form.events, (std::vector<std::string>{"load", "unload"}));
}

TEST_F(FormTest, ResizeIsReportedFromTheFirstShowOnAndTheIconIsTheOneGiven) {
  class ResizingForm : public Form {
   public:
    explicit ResizingForm(FormLook look) : Form(std::move(look)) {}
    std::vector<int> widths;  // the inner width at each resize

   protected:
    void on_resize() override { widths.push_back(scale_width()); }
  } form(plain_look(L"form six"));
  form.load();
  EXPECT_TRUE(form.widths.empty()) << "no resize before the first show";
  form.show();
  form.move(twips(0, 0, 4500, 3000));
  form.show();
  // The first show reports 200 and the move 300; the second show changes no size and adds nothing.
  EXPECT_EQ(form.widths, (std::vector<int>{200, 300}));

  // A system icon loaded without an instance is shared, so it is not destroyed here.
  const HICON icon = LoadIconW(nullptr, IDI_INFORMATION);
  form.set_icon(icon);
  EXPECT_EQ(HICON(SendMessageW(form.hwnd(), WM_GETICON, ICON_BIG, 0)), icon);
  form.unload();
}

}  // namespace
}  // namespace runtime
