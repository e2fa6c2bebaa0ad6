#pragma once
// A picture stored with the program: the bytes of a JPEG or bitmap file, decoded once by
// the platform's picture loader (OleLoadPicture) into a bitmap of the picture's natural
// size, which the StoredPicture owns. Nothing of the loader outlives the decoding.
//
// Failure: a text that is not a picture, a picture that is not a bitmap once decoded
// (metafiles, icons), or a missing resource throws PictureError.
#include <windows.h>

#include <cstddef>
#include <span>
#include <utility>

#include "runtime/win32/gdi_scope.h"
#include "runtime/win32/ole_picture.h"

namespace runtime {

class StoredPicture {
 public:
  static StoredPicture from_bytes(std::span<const std::byte> bytes);
  // An RCDATA resource of `module` holding a picture file's bytes.
  static StoredPicture from_resource(HMODULE module, const wchar_t* name);

  int width() const { return width_; }  // pixels
  int height() const { return height_; }

  // Copies the picture at its natural size, its top-left corner at `x`, `y` of `target`.
  void draw(HDC target, int x, int y) const;
  // Copies the part `from` of the picture (its pixels) onto `to` of `target`, stretched to fit.
  void draw_part(HDC target, const RECT& to, const RECT& from) const;

 private:
  StoredPicture(GdiObject<HBITMAP> bitmap, int width, int height)
      : bitmap_(std::move(bitmap)), width_(width), height_(height) {}

  GdiObject<HBITMAP> bitmap_;
  int width_;
  int height_;
};

}  // namespace runtime
