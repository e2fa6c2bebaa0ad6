#pragma once
// The platform's picture decoder (OleLoadPicture) over bytes in memory: bitmap, GIF, JPEG,
// placeable metafile, icon and cursor files.
//
// Failure: empty bytes, or bytes the decoder refuses, throw PictureError.
#include <ole2.h>
#include <olectl.h>

#include <cstddef>
#include <span>
#include <stdexcept>

#include "runtime/win32/com_ref.h"

namespace runtime {

struct PictureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

ComRef<IPicture> decode_picture(std::span<const std::byte> bytes);

}  // namespace runtime
