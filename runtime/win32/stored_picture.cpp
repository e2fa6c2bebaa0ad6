#include "runtime/win32/stored_picture.h"

#include <ole2.h>
#include <olectl.h>

#include <cstring>
#include <utility>

#include "runtime/win32/resource_bytes.h"

namespace runtime {
namespace {

// Owns one reference to a COM object.
template <class Interface>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() {
    if (object_) object_->Release();
  }
  ComRef(ComRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef& operator=(ComRef&&) = delete;

  Interface* get() const { return object_; }
  Interface* operator->() const { return object_; }
  void** put() { return reinterpret_cast<void**>(&object_); }

 private:
  Interface* object_ = nullptr;
};

// A stream over a copy of the bytes; releasing the stream frees the copy.
ComRef<IStream> stream_over(std::span<const std::byte> bytes) {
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

StoredPicture StoredPicture::from_bytes(std::span<const std::byte> bytes) {
  if (bytes.empty()) throw PictureError("an empty picture");
  ComRef<IStream> stream = stream_over(bytes);
  ComRef<IPicture> picture;
  if (FAILED(OleLoadPicture(stream.get(), LONG(bytes.size()), FALSE, IID_IPicture, picture.put()))) {
    throw PictureError("not a picture the platform can read");
  }
  SHORT type = PICTYPE_NONE;
  OLE_HANDLE handle = 0;
  if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(picture->get_Handle(&handle))) {
    throw PictureError("not a bitmap picture");
  }
  // The picture's bitmap goes with the picture: copy it into one of our own.
  const auto decoded = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
  BITMAP size{};
  if (!GetObjectW(decoded, sizeof size, &size)) throw PictureError("a picture without a bitmap");
  const ScopedGetDC screen(nullptr);
  GdiObject<HBITMAP> copy(CreateCompatibleBitmap(screen.get(), size.bmWidth, size.bmHeight));
  const MemoryDC from(screen.get());
  const MemoryDC to(screen.get());
  if (!copy || !from.get() || !to.get()) throw PictureError("no bitmap for the picture");
  {
    const ScopedSelectObject source(from.get(), decoded);
    const ScopedSelectObject target(to.get(), copy.get());
    if (!BitBlt(to.get(), 0, 0, size.bmWidth, size.bmHeight, from.get(), 0, 0, SRCCOPY)) {
      throw PictureError("the picture could not be copied");
    }
  }
  return StoredPicture(std::move(copy), size.bmWidth, size.bmHeight);
}

StoredPicture StoredPicture::from_resource(HMODULE module, const wchar_t* name) {
  try {
    return from_bytes(resource_bytes(module, name));
  } catch (const ResourceError&) {
    throw PictureError("no such picture resource");
  }
}

void StoredPicture::draw_part(HDC target, const RECT& to, const RECT& from) const {
  const MemoryDC source(target);
  const ScopedSelectObject selected(source.get(), bitmap_.get());
  StretchBlt(target, to.left, to.top, to.right - to.left, to.bottom - to.top, source.get(), from.left, from.top,
             from.right - from.left, from.bottom - from.top, SRCCOPY);
}

void StoredPicture::draw(HDC target, int x, int y) const {
  const MemoryDC source(target);
  const ScopedSelectObject selected(source.get(), bitmap_.get());
  BitBlt(target, x, y, width_, height_, source.get(), 0, 0, SRCCOPY);
}

}  // namespace runtime
