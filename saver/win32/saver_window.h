#pragma once
// The full-screen saver window: the desktop photograph as a still backdrop, two round
// disks cut out of it that turn in opposite senses and then jump to new places, and the
// exit on any key or click.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "effects/win32/picture_effects.h"
#include "runtime/win32/controls.h"
#include "runtime/win32/form.h"
#include "runtime/win32/frame_wait.h"
#include "runtime/win32/gdi_scope.h"
#include "runtime/win32/timer.h"
#include "saver/portable/disk_places.h"
#include "saver/portable/frame_pace.h"
#include "saver/win32/frame_probe.h"
#include "saver/win32/saver_session.h"
#include "settings/portable/settings_record.h"

namespace saver {

// The caption that marks a running saver.
inline constexpr wchar_t kSaverCaption[] = L"Vortelo_Main";

class Vortelo_S final : public runtime::Form {
 public:
  // `session` must outlive the window.
  Vortelo_S(const settings::SettingsRecord& settings, SaverSession& session, SaverTuning tuning = {});

 private:
  void on_load() override;
  void on_unload() override;
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;

  void Timer1_Timer();
  void ExitSaver();

  void find_monitors();
  const std::vector<Area>& monitor_areas();
  void choose_places();
  void cut_square(int i);
  void bind(int i);
  void move_disks();
  runtime::GdiObject<HRGN> disks_over_backdrop() const;
  void refresh_backdrop(std::span<const RECT> areas);
  void show_frame();
  effects::clsASMpic& DiskEngine(int i);
  void mark(FrameStep step);
  // Handles pending messages and, when frames are paced, waits for the next frame's time.
  void wait_for_next_frame();

  const settings::SettingsRecord settings_;  // read only: the saver never changes a setting
  SaverSession& session_;
  SaverTuning tuning_;
  FramePace frame_pace_;  // period zero: frames follow each other at once

  runtime::PictureBox Display;
  runtime::PictureBox Pic_Orgn;
  std::array<runtime::PictureBox, 2> Pic_Ellipt;
  runtime::Frame Frame1;
  std::array<runtime::PictureBox, 2> Master;
  runtime::Timer Timer1;

  std::array<std::optional<effects::clsASMpic>, 2> disk_engines_;  // created when first used
  std::array<std::int16_t, 2> DiskX{};
  std::array<std::int16_t, 2> DiskY{};
  // Held only until SetWindowRgn takes it; from then on the disk window owns its region.
  std::array<runtime::GdiObject<HRGN>, 2> DiskRegion;
  // Each disk window's outline in its own pixels: its region, or its square when it took
  // none. The backdrop is painted round them.
  std::array<runtime::GdiObject<HRGN>, 2> disk_outlines_;

  // The backdrop the disks left when they moved, painted with the next frame.
  std::array<RECT, 2> uncovered_{};
  std::size_t uncovered_count_ = 0;
  bool backdrop_restored_ = false;  // Display holds exactly Pic_Orgn's picture
  std::vector<Area> monitors_;  // in the window's pixels, the primary first
  std::size_t runs_ = 0;        // places chosen so far: decides the monitor each disk roams
  std::optional<runtime::FrameWait> frame_wait_;  // while loaded, when frames are paced
};

}  // namespace saver
