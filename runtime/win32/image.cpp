#include "runtime/win32/image.h"

namespace runtime {

void Image::set_picture(std::shared_ptr<const StoredPicture> picture) {
  picture_ = std::move(picture);
  shape_to_picture();
  show_picture();
}

void Image::show_picture() {
  if (!exists() || !picture_) return;
  picture_->draw(surface().dc(), 0, 0);
  refresh();
}

void Image::shape_to_picture() {
  if (!exists()) return;
  GdiObject<HRGN> region(picture_ ? CreateRectRgn(0, 0, picture_->width(), picture_->height())
                                  : CreateRectRgn(0, 0, 0, 0));
  // The window owns the region once it has taken it.
  if (region && SetWindowRgn(hwnd(), region.get(), TRUE)) region.release();
}

std::optional<LRESULT> Image::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  const auto result = ChildControl::handle(message, wparam, lparam);
  switch (message) {
    case WM_CREATE:
      shape_to_picture();
      show_picture();
      break;
    case WM_SIZE:
      // A grown surface has lost nothing, but its new part is blank.
      show_picture();
      break;
    default:
      break;
  }
  return result;
}

}  // namespace runtime
