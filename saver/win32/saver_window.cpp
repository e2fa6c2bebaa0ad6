#include "saver/win32/saver_window.h"

#include <array>
#include <optional>
#include <span>

#include "runtime/portable/random.h"
#include "runtime/portable/step.h"
#include "runtime/win32/events.h"
#include "runtime/win32/program.h"
#include "runtime/win32/screen.h"
#include "runtime/win32/time_of_day.h"
#include "saver/portable/disk_layout.h"
#include "saver/portable/disk_places.h"
#include "saver/portable/rotation_run.h"
#include "saver/win32/password_check.h"
#include "saver/win32/stand_in_picture.h"

namespace saver {
namespace {

constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);

using runtime::Pixels;
using runtime::twips;

runtime::FormLook saver_look() {
  runtime::FormLook look;
  look.caption = kSaverCaption;
  look.border = false;
  look.in_taskbar = false;
  look.topmost = true;
  look.key_preview = true;  // a key pressed anywhere ends the saver
  look.back_color = GetSysColor(COLOR_WINDOW);
  look.place = twips(0, 0, 5415, 4245);
  return look;
}

Area area_of(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

void copy_surface(runtime::PictureBox& to, int width, int height, runtime::PictureBox& from, int x, int y) {
  BitBlt(to.surface().dc(), 0, 0, width, height, from.surface().dc(), x, y, SRCCOPY);
}

}  // namespace

Vortelo_S::Vortelo_S(const settings::SettingsRecord& settings, SaverSession& session, SaverTuning tuning)
    : Form(saver_look()),
      settings_(settings),
      session_(session),
      tuning_(tuning),
      frame_pace_(tuning.frame_period.value_or(kSaverFramePeriod), runtime::FrameWait::now()),
      Display({twips(120, 180, 1635, 1755), kGrey}),
      Pic_Orgn({twips(120, 2100, 1635, 1755), kGrey, false}),
      Pic_Ellipt{runtime::PictureBox({twips(4020, 180, 855, 915), kGrey}),
                 runtime::PictureBox({twips(4020, 1200, 855, 915), kGrey})},
      Frame1({twips(1920, 180, 1875, 3255), RGB(0, 0, 0), false}),
      Master{runtime::PictureBox({twips(180, 180, 1500, 1380), RGB(0xC0, 0xC0, 0xC0)}),
             runtime::PictureBox({twips(180, 1680, 1500, 1380), RGB(0xC0, 0xC0, 0xC0)})},
      Timer1([this] { Timer1_Timer(); }) {}

effects::clsASMpic& Vortelo_S::DiskEngine(int i) {
  if (!disk_engines_[i]) disk_engines_[i].emplace();
  return *disk_engines_[i];
}

void Vortelo_S::on_load() {
  using runtime::run_step;
  Display.create_in(*this);
  Pic_Orgn.create_in(*this);
  Frame1.create_in(*this);
  for (auto& box : Master) box.create_in(Frame1);
  for (auto& disk : Pic_Ellipt) {
    disk.create_in(*this);
    disk.on_click = [this] { ExitSaver(); };
  }
  Display.on_click = [this] { ExitSaver(); };

  // Every monitor: the window spans the virtual screen, whose top-left is the window's 0, 0.
  const RECT screen = runtime::virtual_screen();
  // A size beyond what a window or a surface can take fails its step; the next one runs.
  run_step([&] {
    move(runtime::Place(screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top));
  });
  run_step([&] { Display.move(runtime::Place(0, 0, scale_width(), scale_height())); });
  run_step([&] { Pic_Orgn.resize(Pixels(scale_width()), Pixels(scale_height())); });
  runtime::reseed_from_time_of_day();
  for (int i = 0; i < 2; ++i) {
    run_step([&] {
      const int drawn = disk_side(runtime::shared_random().next());
      const int side = tuning_.fixed_side ? tuning_.fixed_side : drawn;
      Master[i].resize(Pixels(side), Pixels(side));
    });
    run_step([&] { Pic_Ellipt[i].resize(Pixels(Master[i].scale_width()), Pixels(Master[i].scale_height())); });
    const int width = Pic_Ellipt[i].scale_width();
    const int height = Pic_Ellipt[i].scale_height();
    DiskRegion[i].reset(CreateEllipticRgn(0, 0, width, height));
    const bool round = DiskRegion[i] && SetWindowRgn(Pic_Ellipt[i].hwnd(), DiskRegion[i].get(), TRUE);
    if (round) DiskRegion[i].release();
    disk_outlines_[i].reset(round ? CreateEllipticRgn(0, 0, width, height) : CreateRectRgn(0, 0, width, height));
  }

  run_step([&] { find_monitors(); });  // fails only for want of memory

  const runtime::ScopedGetDC desktop(GetDesktopWindow());
  BitBlt(Pic_Orgn.surface().dc(), 0, 0, Pic_Orgn.scale_width(), Pic_Orgn.scale_height(), desktop.get(), screen.left,
         screen.top, SRCCOPY);
  // A photograph of one flat colour (all a separate screen-saver desktop shows) would turn
  // nothing visible, so a picture stands in for it. Pic_Orgn decides, before any square is
  // cut from it, since it is the source of every square and of each later restore of the
  // backdrop; Display then takes the same picture over its own photograph, and both agree.
  bool stand_in = false;
  // A wallpaper or sample picture that cannot be loaded leaves the photograph as it is.
  run_step([&] {
    stand_in = replace_blank_photograph(Pic_Orgn.surface().dc(), Pic_Orgn.scale_width(), Pic_Orgn.scale_height(),
                                        monitor_areas());
  });
  runtime::reseed_from_time_of_day();
  choose_places();
  // A square the engine cannot take (its surface missing, a depth it refuses) leaves that
  // disk unbound; the other disk and the backdrop still come.
  for (int i = 0; i < 2; ++i) {
    run_step([&] { cut_square(i); });
    run_step([&] { bind(i); });
  }
  BitBlt(Display.surface().dc(), 0, 0, Display.scale_width(), Display.scale_height(), desktop.get(), screen.left,
         screen.top, SRCCOPY);
  if (stand_in) run_step([&] { copy_surface(Display, Display.scale_width(), Display.scale_height(), Pic_Orgn, 0, 0); });
  // The disks lie above the backdrop.
  for (auto& disk : Pic_Ellipt) SetWindowPos(disk.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  show();
  if (frame_pace_.period() > FramePace::Time::zero()) frame_wait_.emplace();
  Timer1.set_interval(1);
}

// Once, at load: monitors that come or go while the saver runs are not followed, and the
// disks stay inside the window whatever the system says later.
void Vortelo_S::find_monitors() {
  POINT origin{0, 0};
  ClientToScreen(hwnd(), &origin);
  std::vector<Area> screen_monitors;
  for (const RECT& monitor : runtime::monitors()) screen_monitors.push_back(area_of(monitor));
  monitors_ = monitors_in_window(screen_monitors, {origin.x, origin.y, scale_width(), scale_height()});
}

const std::vector<Area>& Vortelo_S::monitor_areas() {
  // Without the monitors (their step failed) the window counts as one screen.
  if (monitors_.empty()) monitors_ = {{0, 0, scale_width(), scale_height()}};
  return monitors_;
}

void Vortelo_S::choose_places() {
  const std::vector<Area>& monitors = monitor_areas();
  for (int i = 0; i < 2; ++i) {
    // A place beyond the 16-bit range of the disks' places fails and leaves the disk where it was.
    runtime::run_step([&] {
      const Area& monitor = monitors[roamed_monitor(runs_, i, monitors.size())];
      const double left = runtime::shared_random().next();
      const double top = runtime::shared_random().next();
      const DiskPlace place = place_on(monitor, Master[i].scale_width(), Master[i].scale_height(), left, top);
      DiskX[i] = place.left;
      DiskY[i] = place.top;
    });
  }
  ++runs_;
}

void Vortelo_S::cut_square(int i) {
  copy_surface(Master[i], Master[i].scale_width(), Master[i].scale_height(), Pic_Orgn, DiskX[i], DiskY[i]);
}

void Vortelo_S::bind(int i) { DiskEngine(i).PictureBox(Master[i]); }

// Both disks move before either is drawn, and repaint nothing: the screen goes on showing
// what it showed, and the backdrop they uncover is painted from its surface, in one go, with
// the next frame. Left to the system, each move had every window it touched (the backdrop,
// the other disk, the form under them) work out its update region round the disks' own
// regions and repaint, which at a change of places took longer than a frame.
void Vortelo_S::move_disks() {
  for (int p = 0; p < 2; ++p) {
    if (const std::optional<RECT> left = Pic_Ellipt[p].move_unpainted(Pixels(DiskX[p]), Pixels(DiskY[p]))) {
      RECT uncovered = *left;
      MapWindowPoints(hwnd(), Display.hwnd(), reinterpret_cast<POINT*>(&uncovered), 2);
      uncovered_[uncovered_count_++] = uncovered;
    }
  }
}

// What the disks cover of the backdrop, in its pixels, where they are now; nothing when an
// outline is missing.
runtime::GdiObject<HRGN> Vortelo_S::disks_over_backdrop() const {
  runtime::GdiObject<HRGN> covered(CreateRectRgn(0, 0, 0, 0));
  const runtime::GdiObject<HRGN> outline(CreateRectRgn(0, 0, 0, 0));
  if (!covered || !outline) return {};
  for (int p = 0; p < 2; ++p) {
    RECT place;
    if (!disk_outlines_[p] || !GetWindowRect(Pic_Ellipt[p].hwnd(), &place)) return {};
    MapWindowPoints(nullptr, Display.hwnd(), reinterpret_cast<POINT*>(&place), 2);
    if (CombineRgn(outline.get(), disk_outlines_[p].get(), nullptr, RGN_COPY) == ERROR ||
        OffsetRgn(outline.get(), place.left, place.top) == ERROR ||
        CombineRgn(covered.get(), covered.get(), outline.get(), RGN_OR) == ERROR) {
      return {};
    }
  }
  return covered;
}

// The backdrop is painted round the disks, which paint themselves. Its own device context
// would clip to them too, but after every change of places it would first work out its
// visible region round both round outlines, which under Wine took 5 to 12 ms: most of the
// time a frame has.
void Vortelo_S::refresh_backdrop(std::span<const RECT> areas) {
  if (const runtime::GdiObject<HRGN> covered = disks_over_backdrop()) {
    Display.refresh(areas, covered.get());
  } else {
    Display.refresh(areas);
  }
}

void Vortelo_S::show_frame() {
  move_disks();
  if (uncovered_count_ > 0) {
    refresh_backdrop(std::span(uncovered_).first(uncovered_count_));
    uncovered_count_ = 0;
  }
  for (int p = 0; p < 2; ++p) {
    copy_surface(Pic_Ellipt[p], Master[p].scale_width(), Master[p].scale_height(), Master[p], 0, 0);
    Pic_Ellipt[p].refresh();
  }
}

void Vortelo_S::mark(FrameStep step) {
  if (tuning_.probe) tuning_.probe->after(step);
}

void Vortelo_S::wait_for_next_frame() {
  if (!frame_wait_) {
    runtime::do_events();
    return;
  }
  const auto began = runtime::FrameWait::now();
  const auto due = frame_pace_.next_due(began);
  frame_wait_->until(due, [this] { return !loaded(); });
  if (tuning_.probe) tuning_.probe->waited(due - began, runtime::FrameWait::now() - due);
}

void Vortelo_S::Timer1_Timer() {
  RotationRun run(settings_.RotationSpeed, settings_.RotationCount);
  std::optional<std::int16_t> a = run.next();
  const bool runs_draw = a.has_value();  // every run of these settings, the next one too
  // The pace goes on across runs: the change of places counts against the wait for the
  // run's first frame, which keeps the period after the last one when the change is quick.
  if (a && frame_wait_) wait_for_next_frame();
  if (!loaded()) return;
  while (a) {
    DiskEngine(0).ASM_Rotate(*a, settings_.AntiAliasOn, true, 0);
    DiskEngine(1).ASM_Rotate(second_disk_angle(*a), settings_.AntiAliasOn, true, 0);
    mark(FrameStep::Rotated);
    show_frame();
    mark(FrameStep::Shown);
    a = run.next();
    if (a) {
      wait_for_next_frame();
    } else {
      runtime::do_events();  // the run's last frame: the next run waits for its first
    }
    mark(FrameStep::Yielded);
    // Closed from outside during the yield: the run has nothing left to draw on.
    if (!loaded()) return;
  }
  runtime::reseed_from_time_of_day();
  choose_places();
  // The backdrop is drawn on only at load, and the disks are windows of their own above it,
  // so once it has been restored from Pic_Orgn a further restore would copy the same pixels
  // and repaint the whole screen for nothing. The first restore still runs: the backdrop's
  // photograph was taken a moment after Pic_Orgn's and may differ from it.
  if (!backdrop_restored_) {
    copy_surface(Display, Display.scale_width(), Display.scale_height(), Pic_Orgn, 0, 0);
    const RECT whole{0, 0, Display.scale_width(), Display.scale_height()};
    refresh_backdrop(std::span(&whole, 1));
    backdrop_restored_ = true;
  }
  for (int i = 0; i < 2; ++i) {
    cut_square(i);
    Master[i].refresh();
    bind(i);
  }
  // When runs draw, the disks go to their new places now, in the time left before the next
  // run's first frame is due (runs that draw nothing leave them where they are). The first
  // device context of each disk after a move works out its visible region round its own
  // outline, which under Wine costs 1 to 2 ms; asked for here, each is ready when that
  // frame draws.
  if (!runs_draw) return;
  move_disks();
  for (const runtime::PictureBox& disk : Pic_Ellipt) {
    const runtime::ScopedGetDC ready(disk.hwnd());
  }
}

// No step here can fail: the password check answers false when the system has none to ask.
void Vortelo_S::ExitSaver() {
  if (session_.asks_password()) {
    session_.show_pointer();
    // The dialog's own message loop delivers Timer1's messages; a key that came between
    // two runs is handled outside any tick, so the hold keeps the disks still until the
    // check has answered.
    const runtime::Timer::Hold still(Timer1);
    if (!VerifyScreenSavePwd(hwnd())) {
      session_.hide_pointer();
      return;
    }
  }
  session_.restore();
  SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 1, nullptr, 0);
  unload();
  runtime::end_program();
}

void Vortelo_S::on_unload() {
  Timer1.set_enabled(false);
  frame_wait_.reset();
  for (int i = 0; i < 2; ++i) {
    DiskRegion[i].reset();  // only a region no window took is still held
    disk_outlines_[i].reset();
    disk_engines_[i].reset();
  }
}

std::optional<LRESULT> Vortelo_S::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      ExitSaver();
      return 0;
    default:
      return Form::handle(message, wparam, lparam);
  }
}

}  // namespace saver
