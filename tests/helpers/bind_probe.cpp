// bind_probe FILE
// Binds a picture box that sits in a frame, as the saver's do, to clsASMpic on whatever
// display it runs on, and writes one name=value line each to FILE:
//   screen_bits_per_pixel   GetDeviceCaps(BITSPIXEL) of the screen
//   surface_bits_per_pixel  the same for the box's drawing surface, which binding checks
//   bound                   1 when the binding was accepted
//   message                 the text of the "clsASM" message box binding showed, empty if none
//   picture_kept            1 when the box shows, pixel for pixel, what it showed before
// A watcher thread reads the message box and presses OK, so the probe never waits on a user.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "effects/win32/picture_effects.h"
#include "runtime/win32/form.h"
#include "runtime/win32/gdi_scope.h"
#include "runtime/win32/text.h"
#include "tests/support/win32/message_box_watch.h"

namespace {

class ProbeForm : public runtime::Form {
 public:
  ProbeForm() : Form(look()) {}
  runtime::Frame frame{{runtime::pixels(0, 0, 120, 120), RGB(0, 0, 0)}};
  runtime::PictureBox box{{runtime::twips(0, 0, 1200, 1200), RGB(0x80, 0x80, 0x80), false}};

 protected:
  void on_load() override {
    frame.create_in(*this);
    box.create_in(frame);
  }

 private:
  static runtime::FormLook look() {
    runtime::FormLook look;
    look.caption = L"bind_probe";
    look.border = false;
    look.place = runtime::twips(0, 0, 120 * 15, 120 * 15);
    return look;
  }
};

std::vector<COLORREF> surface_pixels(runtime::Surface& surface) {
  std::vector<COLORREF> pixels;
  for (int row = 0; row < surface.height(); ++row) {
    for (int column = 0; column < surface.width(); ++column) pixels.push_back(GetPixel(surface.dc(), column, row));
  }
  return pixels;
}

int bits_per_pixel(HDC dc) { return GetDeviceCaps(dc, BITSPIXEL); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  FILE* report = _wfopen(argv[1], L"w");
  if (!report) return 1;

  ProbeForm form;
  form.show();
  runtime::Surface& surface = form.box.surface();
  // Colours a 16-bit surface holds exactly would hide nothing; a gradient of every
  // channel makes the surface quantise them as it does.
  for (int row = 0; row < surface.height(); ++row) {
    for (int column = 0; column < surface.width(); ++column) {
      SetPixelV(surface.dc(), column, row, RGB(column * 3, row * 3, (column + row) * 2));
    }
  }
  const std::vector<COLORREF> before = surface_pixels(surface);

  effects::clsASMpic pic;
  test_support::MessageBoxWatch watch(L"clsASM");
  pic.PictureBox(form.box);
  const std::string message = watch.seen() ? runtime::to_ansi(watch.text()) : std::string();

  const runtime::ScopedGetDC screen(nullptr);
  std::fprintf(report, "screen_bits_per_pixel=%d\n", bits_per_pixel(screen.get()));
  std::fprintf(report, "surface_bits_per_pixel=%d\n", bits_per_pixel(surface.dc()));
  std::fprintf(report, "bound=%d\n", pic.engine().bound() ? 1 : 0);
  std::fprintf(report, "message=%s\n", message.c_str());
  std::fprintf(report, "picture_kept=%d\n", surface_pixels(surface) == before ? 1 : 0);
  return std::fclose(report) == 0 ? 0 : 1;
}
