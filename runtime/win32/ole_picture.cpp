/*
 * Decodes picture bytes held in memory into an IPicture by way of an OLE stream; each failure
 * becomes a PictureError.
 */
#include "runtime/win32/ole_picture.h"

#include <cstring>

namespace runtime {
namespace {

// A stream over a copy of the bytes; releasing the stream frees the copy.
ComRef<IStream> stream_over(std::span<const std::byte> bytes) {
  // The stream needs a movable block. Until CreateStreamOnHGlobal succeeds the block is still
  // ours, so each earlier way out frees it; TRUE then hands it to the stream.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) throw PictureError("no memory for the picture's bytes");
  void* copy = GlobalLock(memory);
  if (!copy) {
    GlobalFree(memory);
    throw PictureError("no memory for the picture's bytes");
  }
  std::memcpy(copy, bytes.data(), bytes.size());
  GlobalUnlock(memory);
  ComRef<IStream> stream;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, reinterpret_cast<IStream**>(stream.put())))) {
    GlobalFree(memory);
    throw PictureError("no stream over the picture's bytes");
  }
  return stream;
}

}  // namespace

ComRef<IPicture> decode_picture(std::span<const std::byte> bytes) {
  // Checked first, since a movable block of zero bytes cannot be locked and would be reported as
  // lack of memory.
  if (bytes.empty()) throw PictureError("an empty picture");
  ComRef<IStream> stream = stream_over(bytes);
  ComRef<IPicture> picture;
  if (FAILED(OleLoadPicture(stream.get(), LONG(bytes.size()), FALSE, IID_IPicture, picture.put())) ||
      !picture.get()) {
    throw PictureError("not a picture the platform can read");
  }
  return picture;
}

}  // namespace runtime
