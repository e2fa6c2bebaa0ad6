#pragma once
// Picture files: the forms runtime's loader and saver.
//
// load_picture_file reads a bitmap, GIF, JPEG, placeable metafile, icon or cursor file with
// the platform's own decoder. The result keeps the decoded picture and draws it at its
// natural size; icons and cursors draw with their transparent parts left alone.
//
// save_picture_file writes a bitmap as a Windows bitmap file (24 bits a pixel, rows
// bottom-up). It writes a new file beside the target, created exclusively, and only then
// puts it in the target's place, so a failed save leaves an existing file whole.
//
// Paths are opened as files and nothing else: no shell, no devices, no pipes.
// Failure: a missing, unreadable, empty or oversized file, bytes the decoder refuses, a
// bitmap or placeable metafile cut short, a picture larger than max_picture_side on a
// side at the screen's resolution, or a file that cannot be written throws PictureError.
#include <windows.h>

#include <memory>
#include <string_view>

#include "runtime/win32/ole_picture.h"

namespace runtime {

// A picture box is a window, and no window grows past the screens it is on: a side of
// 16384 pixels is beyond eight 2048-pixel screens side by side, and as much as the effects
// engine takes. A larger picture (a metafile's bounding box at a few units an inch can ask
// for millions of pixels) is refused.
inline constexpr int max_picture_side = 16384;

class LoadedPicture {
 public:
  explicit LoadedPicture(ComRef<IPicture> picture);

  int width() const { return width_; }  // pixels at the screen's resolution
  int height() const { return height_; }

  // Draws the picture at its natural size with its top-left corner at `x`, `y`.
  void draw(HDC target, int x, int y) const;

 private:
  ComRef<IPicture> picture_;
  OLE_XSIZE_HIMETRIC himetric_width_ = 0;
  OLE_YSIZE_HIMETRIC himetric_height_ = 0;
  int width_ = 0;
  int height_ = 0;
};

std::shared_ptr<const LoadedPicture> load_picture_file(std::wstring_view path);

void save_picture_file(HBITMAP bitmap, std::wstring_view path);

}  // namespace runtime
