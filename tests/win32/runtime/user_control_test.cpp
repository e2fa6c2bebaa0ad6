// The user-control base inside a real form: its inner size in twips and in pixels, the
// picture copy in either unit with and without stretch, the transparent back style, the container's
// ambient font, and the property store with its changed notice.
#include "runtime/win32/user_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/win32/form.h"
#include "tests/support/win32/bitmap_file.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/pixels.h"
#include "tests/support/win32/pump.h"

namespace runtime {
namespace {

// Most tests here drive a Probe on a HostForm: showing the form runs on_load, which creates the
// probe, so its window and surface exist before a test body starts. The probe makes the base
// members the tests call public and records what its property hooks read. Copies are checked on
// its surface, transparency on the screen and properties in the form's store; the store test
// builds its own forms because stored text must be set before show.
constexpr COLORREF kBackdrop = RGB(0x10, 0x80, 0x40);

// A control with one stored property, "Count", default 7.
class Probe : public UserControl {
 public:
  explicit Probe(std::string name) : UserControl(std::move(name), {pixels(10, 10, 40, 30), RGB(0xFF, 0xFF, 0xFF)}) {}
  std::string_view type_name() const override { return "Test.Probe"; }
  int count = 0;
  bool was_read = false;
  using UserControl::paint_picture;
  using UserControl::PictureCopy;
  using UserControl::property_changed;

 protected:
  void read_properties(const PropertyBag& bag) override {
    was_read = true;
    count = std::stoi(bag.read("Count", "7"));
  }
  // The last argument is the default: a count equal to it is not kept, so reading it back yields
  // the reader's own fallback.
  void write_properties(PropertyBag& bag) override { bag.write("Count", std::to_string(count), "7"); }
};

class HostForm : public Form {
 public:
  HostForm() : Form(test_support::host_look(L"user control host", 200, 100, kBackdrop)) {}
  Probe probe{"Probe1"};
  FontDescription ambient_font() const override { return FontDescription{"Ambient", 11, 700, false, false, false, 0}; }

 protected:
  void on_load() override { probe.create_in(*this); }
};

// The row sets green and the column blue, so all eight pixels of the 4 x 2 picture differ and a
// shifted or mirrored copy shows.
COLORREF colour_at(int x, int y) { return RGB(0xF0, 0x40 * y, 0x10 * x); }

class UserControlTest : public ::testing::Test {
 protected:
  void SetUp() override { form.show(); }
  // A quit message left in the thread's queue would reach the next test's message loop, so it is
  // removed after unloading.
  void TearDown() override {
    form.unload();
    test_support::take_quit_message();
  }
  COLORREF surface_at(int x, int y) { return GetPixel(form.probe.surface().dc(), x, y); }
  HostForm form;
};

TEST_F(UserControlTest, InnerSizeInTwipsAndInPixels) {
  // Expected twips are converted from pixels, not written out, as the ratio depends on the screen:
  // 40 pixels are 600 twips at 96 dpi.
  EXPECT_DOUBLE_EQ(form.probe.inner_width().value, twips_x(40).value);
  EXPECT_EQ(form.probe.scale_width(), 40);
  EXPECT_EQ(form.probe.scale_height(), 30);
  EXPECT_DOUBLE_EQ(form.probe.inner_height().value, twips_y(30).value);
}

TEST_F(UserControlTest, PictureCopyPlacesAndStretchesInEitherUnit) {
  const StoredPicture picture = StoredPicture::from_bytes(test_support::bitmap_file(4, 2, colour_at));
  // Whole picture at 2, 3 pixels, given in twips.
  Probe::PictureCopy<Twips> whole;
  whole.x = twips_x(2);
  whole.y = twips_y(3);
  form.probe.paint_picture(picture, whole);
  // Its right column stretched to 3 x 4 pixels at 20, 10, given in pixels.
  const auto px = [](double length) { return Pixels(length); };
  // Destination x, y, width, height come first, then the same four for the source: column 3, one
  // pixel wide and two high.
  const Probe::PictureCopy<Pixels> column{px(20), px(10), px(3), px(4), px(3), px(0), px(1), px(2)};
  form.probe.paint_picture(picture, column);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(surface_at(2 + x, 3 + y), colour_at(x, y)) << x << ',' << y;
  }
  EXPECT_EQ(surface_at(6, 3), RGB(0xFF, 0xFF, 0xFF)) << "nothing beyond the picture";
  for (int y = 0; y < 4; ++y) {
    // Two source rows fill four, so y / 2 maps rows 0 and 1 to source row 0, and rows 2 and 3 to
    // row 1.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(surface_at(20 + x, 10 + y), colour_at(3, y / 2)) << x << ',' << y;
  }
}

TEST_F(UserControlTest, TransparentBackShowsTheContainer) {
  RECT box{};
  GetWindowRect(form.probe.hwnd(), &box);
  EXPECT_TRUE(test_support::screen_shows(box.left + 20, box.top + 15, RGB(0xFF, 0xFF, 0xFF)));
  form.probe.set_back_style(BackStyle::Transparent);
  EXPECT_TRUE(test_support::screen_shows(box.left + 20, box.top + 15, kBackdrop));
}

TEST_F(UserControlTest, AmbientFontIsTheContainers) {
  EXPECT_EQ(form.probe.ambient_font().name, "Ambient");
  EXPECT_EQ(form.probe.ambient_font().weight, 700);
}

TEST(UserControlStoreTest, ReadsOnCreationOnlyFromAStoredContainerAndWritesBack) {
  HostForm fresh;
  fresh.show();
  EXPECT_FALSE(fresh.probe.was_read) << "a container that never stored properties makes new instances";
  fresh.unload();

  HostForm stored;
  // The section and key differ in case from "Probe1" and "Count", so this also checks that names
  // match regardless of case.
  stored.set_stored_properties(parse_form_properties("[probe1]\ncount = 3\n"));
  stored.show();
  EXPECT_TRUE(stored.probe.was_read);
  EXPECT_EQ(stored.probe.count, 3);
  EXPECT_FALSE(stored.stored_properties_changed());
  stored.probe.count = 9;
  stored.probe.property_changed();
  EXPECT_TRUE(stored.stored_properties_changed());
  stored.probe.save_properties();
  EXPECT_EQ(stored.stored_properties()->find("Probe1").read("count", "-"), "9");
  stored.probe.count = 7;
  stored.probe.save_properties();
  // Saving the default must also remove the 9 stored before, or that would be read here.
  EXPECT_EQ(stored.stored_properties()->find("Probe1").read("count", "default"), "default");
  stored.unload();
  test_support::take_quit_message();
}

}  // namespace
}  // namespace runtime
