/*
 * Decodes picture bytes into a bitmap the object owns, then draws it whole or in stretched parts.
 * Decoding goes through a temporary IPicture whose bitmap is copied, so later drawing needs only
 * GDI. Both drawing methods select the bitmap into a short-lived memory context made to match the
 * target.
 */
#include "runtime/win32/stored_picture.h"

#include <utility>

#include "runtime/win32/resource_bytes.h"

namespace runtime {

StoredPicture StoredPicture::from_bytes(std::span<const std::byte> bytes) {
  const ComRef<IPicture> picture = decode_picture(bytes);
  SHORT type = PICTYPE_NONE;
  OLE_HANDLE handle = 0;
  // The type is checked before the handle is used, because an icon or metafile would give a handle
  // that is no HBITMAP.
  if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(picture->get_Handle(&handle))) {
    throw PictureError("not a bitmap picture");
  }
  // The picture's bitmap goes with the picture: copy it into one of our own.
  const auto decoded = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
  BITMAP size{};
  if (!GetObjectW(decoded, sizeof size, &size)) throw PictureError("a picture without a bitmap");
  const ScopedGetDC screen(nullptr);
  // Made from the screen's context, not from a memory context: a new one holds a monochrome
  // bitmap, and a bitmap compatible with it would be monochrome too.
  GdiObject<HBITMAP> copy(CreateCompatibleBitmap(screen.get(), size.bmWidth, size.bmHeight));
  const MemoryDC from(screen.get());
  const MemoryDC to(screen.get());
  if (!copy || !from.get() || !to.get()) throw PictureError("no bitmap for the picture");
  {
    // The inner block ends both selections before the copy is moved out, since GDI lets a bitmap
    // be selected into only one context at a time.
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
    // Callers of either factory then meet a missing resource as the same PictureError as
    // undecodable bytes.
    throw PictureError("no such picture resource");
  }
}

void StoredPicture::draw_part(HDC target, const RECT& to, const RECT& from) const {
  const MemoryDC source(target);
  // Declared after the memory context, so it is destroyed first and the bitmap is deselected
  // before the context goes.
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
