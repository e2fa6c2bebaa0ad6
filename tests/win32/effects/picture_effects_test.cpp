// clsASMpic bound to real picture boxes that sit in a frame, as the saver's do: what
// binding reads from a box's surface, what each member draws back into it, and the
// guard's message on an instance with no box.
#include "effects/win32/picture_effects.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "effects/portable/routines/colour_key/colour_key.h"
#include "effects/portable/routines/magnify/magnify.h"
#include "effects/portable/routines/palette/palette.h"
#include "effects/portable/routines/pixel_effects/pixel_effects.h"
#include "effects/portable/routines/rotation/rotation.h"
#include "runtime/win32/form.h"
#include "runtime/win32/screen.h"
#include "runtime/win32/timer.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/message_box_watch.h"
#include "tests/support/win32/pump.h"

namespace effects {
namespace {

using Pixels = std::vector<std::uint8_t>;  // 32-bit DIB layout: rows bottom-up, B, G, R, unused

constexpr COLORREF box_back_color = RGB(0x24, 0x68, 0xAC);

// Every pixel its own colour and no symmetry, so a flip, a shift or swapped channels
// show; the seed changes every pixel. Column and row are 0-based, rows top-down.
COLORREF pattern_colour(int column, int row, int seed) {
  return RGB(2 * column + 1, 2 * row + 1, (column ^ row ^ (seed * 37)) & 0xFF);
}

Pixels pattern_pixels(PixelSize size, int seed) {
  Pixels pixels(std::size_t(size.width) * size.height * 4);
  for (int row = 0; row < size.height; ++row) {
    for (int column = 0; column < size.width; ++column) {
      const COLORREF colour = pattern_colour(column, row, seed);
      std::uint8_t* pixel = &pixels[(std::size_t(size.height - 1 - row) * size.width + column) * 4];
      pixel[0] = GetBValue(colour);
      pixel[1] = GetGValue(colour);
      pixel[2] = GetRValue(colour);
    }
  }
  return pixels;
}

// Draws the pattern on the box's surface pixel by pixel, so the read under test is the
// only bulk transfer involved.
void paint_pattern(runtime::PictureBox& box, int seed) {
  for (int row = 0; row < box.surface().height(); ++row) {
    for (int column = 0; column < box.surface().width(); ++column) {
      SetPixelV(box.surface().dc(), column, row, pattern_colour(column, row, seed));
    }
  }
}

// What the box's surface holds now, in the buffers' layout, read pixel by pixel.
Pixels shown(runtime::PictureBox& box) {
  const PixelSize size{box.surface().width(), box.surface().height()};
  Pixels pixels(std::size_t(size.width) * size.height * 4);
  for (int row = 0; row < size.height; ++row) {
    for (int column = 0; column < size.width; ++column) {
      const COLORREF colour = GetPixel(box.surface().dc(), column, row);
      std::uint8_t* pixel = &pixels[(std::size_t(size.height - 1 - row) * size.width + column) * 4];
      pixel[0] = GetBValue(colour);
      pixel[1] = GetGValue(colour);
      pixel[2] = GetRValue(colour);
    }
  }
  return pixels;
}

Pixels contents(const clsASMpic& pic, BufferIndex k) {
  const auto buffer = pic.engine().store().buffer(k);
  return {buffer.begin(), buffer.end()};
}

// Compares blue, green and red of every pixel (the fourth byte is never shown) and
// names the first pixel that differs.
::testing::AssertionResult same_picture(const Pixels& expected, const Pixels& got, int width) {
  if (expected.size() != got.size()) {
    return ::testing::AssertionFailure() << "expected " << expected.size() << " bytes, got " << got.size();
  }
  for (std::size_t at = 0; at < expected.size(); at += 4) {
    const auto rgb = [at](const Pixels& pixels) { return pixels[at] | pixels[at + 1] << 8 | pixels[at + 2] << 16; };
    if (rgb(expected) != rgb(got)) {
      const std::size_t pixel = at / 4;
      char text[160];
      std::snprintf(text, sizeof text, "pixel column %zu, row %zu from the bottom: expected RGB %06X, got %06X",
                    pixel % width + 1, pixel / width + 1, rgb(expected), rgb(got));
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// What the portable routine `reference` leaves in the work buffer of a store of our own
// whose three buffers hold `picture`, as binding leaves them.
Pixels portable_result(const Pixels& picture, PixelSize size, const std::function<void(EffectParams&)>& reference) {
  Pixels store;
  for (int k = 0; k < 3; ++k) store.insert(store.end(), picture.begin(), picture.end());
  EffectParams params;
  params.PicWidth = size.width;
  params.PicHeight = size.height;
  params.PixelBase = store.data();
  reference(params);
  return Pixels(store.begin() + picture.size(), store.begin() + 2 * picture.size());
}

constexpr BufferIndex all_buffers[] = {BufferIndex::InitialBuffer, BufferIndex::WorkBuffer, BufferIndex::UndoBuffer};

// The saver's boxes: hidden, borderless, placed in twips inside a frame.
class HostForm : public runtime::Form {
 public:
  HostForm() : Form(test_support::host_look(L"clsASMpic host", 400, 300)) {}
  runtime::Frame frame{{runtime::pixels(0, 0, 400, 300), RGB(0, 0, 0)}};
  runtime::PictureBox tall{{runtime::twips(0, 0, 1500, 1380), box_back_color, false}};       // 100 x 92
  runtime::PictureBox square{{runtime::twips(1500, 0, 1500, 1500), box_back_color, false}};  // 100 x 100
  runtime::PictureBox small{{runtime::twips(3000, 0, 900, 600), box_back_color, false}};     // 60 x 40

 protected:
  void on_load() override {
    frame.create_in(*this);
    for (runtime::PictureBox* box : {&tall, &square, &small}) box->create_in(frame);
  }
};

class BoundPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const runtime::Scale& scale = runtime::screen_scale();
    if (scale.twips_per_pixel_x != 15 || scale.twips_per_pixel_y != 15) {
      GTEST_SKIP() << "the box sizes assume 15 twips per pixel (96 dpi); this display has "
                   << scale.twips_per_pixel_x << " x " << scale.twips_per_pixel_y;
    }
    form.show();
  }
  void TearDown() override {
    form.unload();
    test_support::take_quit_message();
  }

  // Paints the pattern on the box, then binds it.
  Pixels bind(runtime::PictureBox& box, int seed) {
    paint_pattern(box, seed);
    pic.PictureBox(box);
    return pattern_pixels({box.surface().width(), box.surface().height()}, seed);
  }

  HostForm form;
  clsASMpic pic;  // after the form: it lets go of the boxes first
};

TEST_F(BoundPictureTest, BindingReadsWhatTheBoxShowsIntoAllThreeBuffers) {
  const Pixels picture = bind(form.tall, 1);

  ASSERT_TRUE(pic.engine().bound()) << "a 32-bit display must be accepted";
  EXPECT_EQ(pic.engine().PixelWidth(), 100);
  EXPECT_EQ(pic.engine().PixelHeight(), 92);
  EXPECT_EQ(pic.engine().store().buffer_bytes(), 100u * 4 * 92);
  EXPECT_EQ(pic.engine().params().PicWidth, 100);
  EXPECT_EQ(pic.engine().params().PicHeight, 92);
  for (const BufferIndex k : all_buffers) {
    EXPECT_TRUE(same_picture(picture, contents(pic, k), 100)) << "buffer " << int(k);
  }
  EXPECT_TRUE(same_picture(picture, shown(form.tall), 100)) << "the box shows the picture it was bound with";
  EXPECT_TRUE(GetWindowLongW(form.tall.hwnd(), GWL_STYLE) & WS_VISIBLE) << "binding shows the box";
}

// A border makes the surface smaller than the outer size the store is made for; binding
// must still leave the box showing the picture it had, not a shifted one.
TEST_F(BoundPictureTest, BindingABoxWithABorderKeepsItsPictureInPlace) {
  const HWND box = form.tall.hwnd();
  SetWindowLongW(box, GWL_STYLE, GetWindowLongW(box, GWL_STYLE) | WS_BORDER);
  SetWindowPos(box, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  ASSERT_EQ(form.tall.surface().width(), 98) << "the border takes a pixel on each side";
  ASSERT_EQ(form.tall.surface().height(), 90);
  const Pixels picture = bind(form.tall, 7);

  ASSERT_TRUE(pic.engine().bound());
  EXPECT_EQ(pic.engine().PixelWidth(), 100) << "the store follows the outer size";
  EXPECT_EQ(pic.engine().PixelHeight(), 92);
  EXPECT_TRUE(same_picture(picture, shown(form.tall), 98));
}

TEST_F(BoundPictureTest, RebindingABoxOfAnotherSizeReplacesTheStore) {
  bind(form.tall, 1);
  pic.ASM_Rotate(90);  // the work buffer no longer holds the picture as bound
  const Pixels picture = bind(form.small, 2);

  ASSERT_TRUE(pic.engine().bound());
  EXPECT_EQ(pic.engine().PixelWidth(), 60);
  EXPECT_EQ(pic.engine().PixelHeight(), 40);
  EXPECT_EQ(pic.engine().store().buffer_bytes(), 60u * 4 * 40);
  EXPECT_EQ(pic.engine().params().PicWidth, 60);
  for (const BufferIndex k : all_buffers) {
    EXPECT_TRUE(same_picture(picture, contents(pic, k), 60)) << "buffer " << int(k);
  }
  EXPECT_TRUE(same_picture(picture, shown(form.small), 60));
}

TEST_F(BoundPictureTest, UndoLastRightAfterBindingShowsThePictureUnchanged) {
  const Pixels picture = bind(form.tall, 3);
  form.tall.surface().clear(RGB(0, 0, 0));  // whatever shows next was drawn by UndoLast

  pic.UndoLast();

  EXPECT_TRUE(same_picture(picture, shown(form.tall), 100));
  EXPECT_TRUE(same_picture(picture, contents(pic, BufferIndex::WorkBuffer), 100));
}

TEST_F(BoundPictureTest, AutoDrawOffSavesTheWorkBufferAndOnDrawsIt) {
  const Pixels picture = bind(form.square, 4);
  pic.ASM_Rotate(90);  // from the picture as bound: the undo buffer keeps it
  const Pixels turned = contents(pic, BufferIndex::WorkBuffer);
  ASSERT_TRUE(same_picture(picture, contents(pic, BufferIndex::UndoBuffer), 100));
  form.square.surface().clear(RGB(0, 0, 0));
  const Pixels blank = shown(form.square);

  pic.AutoDraw(false);
  EXPECT_FALSE(pic.AutoDraw());
  EXPECT_TRUE(same_picture(turned, contents(pic, BufferIndex::UndoBuffer), 100)) << "switching off saves the work";
  pic.ASM_Rotate(180);
  EXPECT_TRUE(same_picture(blank, shown(form.square), 100)) << "nothing is drawn while AutoDraw is off";

  const Pixels work = contents(pic, BufferIndex::WorkBuffer);
  pic.AutoDraw(true);
  EXPECT_TRUE(same_picture(work, shown(form.square), 100)) << "switching on draws the work buffer";
}

TEST_F(BoundPictureTest, DrawNowDrawsTheWorkBufferThenHandlesPendingMessages) {
  bind(form.square, 7);
  pic.AutoDraw(false);
  pic.ASM_Rotate(90);
  const Pixels work = contents(pic, BufferIndex::WorkBuffer);
  bool handled = false;
  runtime::Timer pending([&] { handled = true; });
  pending.set_interval(1);
  Sleep(20);  // the timer's message is waiting

  pic.DrawNow();

  EXPECT_TRUE(same_picture(work, shown(form.square), 100)) << "DrawNow draws the work buffer";
  EXPECT_TRUE(handled) << "DrawNow yields to the pending messages";
}

TEST_F(BoundPictureTest, ResetPicAfterRotationsShowsThePictureAsBound) {
  const Pixels picture = bind(form.square, 5);
  pic.ASM_Rotate(90);
  pic.ASM_Rotate(45, true, false);  // from the undo buffer, so the turns add up

  pic.ResetPic();
  EXPECT_TRUE(same_picture(picture, shown(form.square), 100));
  for (const BufferIndex k : all_buffers) {
    EXPECT_TRUE(same_picture(picture, contents(pic, k), 100)) << "buffer " << int(k);
  }
  pic.UndoLast();
  EXPECT_TRUE(same_picture(picture, shown(form.square), 100)) << "UndoLast after ResetPic changes nothing";
}

TEST_F(BoundPictureTest, Rotate90DrawsThePortableRotationIntoTheBox) {
  const Pixels picture = bind(form.square, 6);
  pic.ASM_Rotate(90);  // default centre (50, 50), nearest, the box's back colour as fill

  // The same turn by the portable passes alone.
  const Pixels expected = portable_result(picture, {100, 100}, [](EffectParams& params) {
    params.EffectColor = box_back_color;
    params.EffectOp = 2;
    rotation_routine(params, 50.0f, 50.0f, 90 + 360, portable_rotation_kernels);
  });

  EXPECT_TRUE(same_picture(expected, contents(pic, BufferIndex::WorkBuffer), 100));
  EXPECT_TRUE(same_picture(expected, shown(form.square), 100));

  // Clockwise on the screen: 10 columns right of the centre shows what was 10 rows above
  // it; the top row has no source and takes the back colour.
  struct Spot {
    int column, row;  // 0-based, top-down
    COLORREF colour;
  };
  const Spot spots[] = {{59, 50, pattern_colour(49, 40, 6)}, {49, 60, pattern_colour(59, 50, 6)},
                        {0, 0, box_back_color}, {99, 0, box_back_color}};
  for (const auto& [column, row, colour] : spots) {
    EXPECT_EQ(GetPixel(form.square.surface().dc(), column, row), colour) << "at column " << column << ", row " << row;
  }
}

// The seed both palette members give Noise (the bits of 2.0f).
constexpr std::uint32_t noise_seed = 0x40000000;

// The portable palette routine as a palette member calls it.
std::function<void(EffectParams&)> portable_palette(std::int32_t op, std::int32_t amount) {
  return [=](EffectParams& params) {
    params.EffectOp = op;
    params.EffectAmount = amount;
    palette_routine(params, noise_seed, portable_palette_kernels);
  };
}

// The palette, pixel, colour-key and magnify members through a real box: the work buffer
// holds the portable routine's result on the picture as bound, and the box shows it.
TEST_F(BoundPictureTest, EffectMembersDrawThePortableResultIntoTheBox) {
  struct Case {
    const char* member;
    std::function<void(clsASMpic&)> call;
    std::function<void(EffectParams&)> reference;
  };
  const Case cases[] = {
      {"ASM_PalEffects Invert", [](clsASMpic& pic) { pic.ASM_PalEffects(11); }, portable_palette(11, 1)},
      {"ASM_PalEffects Noise", [](clsASMpic& pic) { pic.ASM_PalEffects(10, 2); }, portable_palette(10, 2)},
      {"ASM_IncrementalPalEffects Greyscale", [](clsASMpic& pic) { pic.ASM_IncrementalPalEffects(12); },
       portable_palette(12, 1)},
      {"ASM_PixelEffects Emboss", [](clsASMpic& pic) { pic.ASM_PixelEffects(4, 1, 0x00102030); },
       [](EffectParams& params) {
         params.EffectOp = 4;
         params.EffectColor = 0x00102030;
         pixel_effects_routine(params, {}, portable_filter_kernels);
       }},
      {"ASM_ColorXEffects DotGrid", [](clsASMpic& pic) { pic.ASM_ColorXEffects(3, 0x00FF8000, 3); },
       [](EffectParams& params) {
         params.EffectOp = 3;
         params.EffectAmount = 3;
         params.EffectColor = 0x00FF8000;
         colour_key_routine(params, 2.0f, 3.0f, portable_colour_key_kernels);
       }},
      {"ASM_Magnify bilinear", [](clsASMpic& pic) { pic.ASM_Magnify(1.5f, std::nullopt, std::nullopt, true); },
       [](EffectParams& params) {
         params.EffectOp = 1;
         params.EffectColor = box_back_color;  // a negative colorX: the box's back colour
         magnify_routine(params, 30.0f, 20.0f, 15, portable_magnify_kernels);
       }},
  };
  for (const auto& [member, call, reference] : cases) {
    SCOPED_TRACE(member);
    const Pixels picture = bind(form.small, 8);
    call(pic);
    const Pixels expected = portable_result(picture, {60, 40}, reference);

    EXPECT_TRUE(same_picture(expected, contents(pic, BufferIndex::WorkBuffer), 60));
    EXPECT_TRUE(same_picture(expected, shown(form.small), 60));
    EXPECT_TRUE(same_picture(picture, contents(pic, BufferIndex::UndoBuffer), 60)) << "the undo copy came first";
  }
}

// An instance with no box shows the guard's message and does nothing else.
TEST(UnboundClsAsmPic, ShowsTheGuardsMessageAndChangesNothing) {
  struct Case {
    const char* member;
    std::function<void(clsASMpic&)> call;
  };
  const Case cases[] = {
      {"ASM_Rotate", [](clsASMpic& pic) { pic.ASM_Rotate(30); }},
      {"UndoLast", [](clsASMpic& pic) { pic.UndoLast(); }},
      {"ASM_PalEffects", [](clsASMpic& pic) { pic.ASM_PalEffects(6, 10); }},
      {"ASM_IncrementalPalEffects", [](clsASMpic& pic) { pic.ASM_IncrementalPalEffects(10, 10); }},
      {"ASM_PixelEffects", [](clsASMpic& pic) { pic.ASM_PixelEffects(0, 8); }},
      {"ASM_ColorXEffects", [](clsASMpic& pic) { pic.ASM_ColorXEffects(0, 0, 2); }},
      {"ASM_Magnify", [](clsASMpic& pic) { pic.ASM_Magnify(2.0f); }},
      // A dialog opened by mistake would wait for a user: the test would time out.
      {"dialogShowOpen", [](clsASMpic& pic) { pic.dialogShowOpen(); }},
      {"dialogShowSave", [](clsASMpic& pic) { pic.dialogShowSave(L"Save it"); }},
      {"dialogChoseColor", [](clsASMpic& pic) { EXPECT_EQ(pic.dialogChoseColor(), 0); }},
  };
  for (const auto& [member, call] : cases) {
    SCOPED_TRACE(member);
    clsASMpic pic;
    test_support::MessageBoxWatch watch(L"clsASM");
    call(pic);
    ASSERT_TRUE(watch.seen()) << "no message box titled clsASM appeared";
    EXPECT_EQ(watch.text(), L"You must assign a picturebox to the class first!");
    EXPECT_FALSE(pic.engine().bound());
    EXPECT_EQ(pic.engine().store().buffer_bytes(), 0u);
    EXPECT_EQ(pic.engine().params().EffectOp, 0) << "the routine's parameters were not touched";
  }
}

}  // namespace
}  // namespace effects
