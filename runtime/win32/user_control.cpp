#include "runtime/win32/user_control.h"

#include "runtime/win32/screen.h"

namespace runtime {

void UserControl::invoke(std::string_view method) {
  throw MemberError("no method " + std::string(method));
}

void UserControl::let(std::string_view property, const MemberValue&) {
  throw MemberError("no property " + std::string(property));
}

void UserControl::create_in(const Container& parent) {
  if (exists()) return;
  container_ = &parent;
  ChildControl::create_in(parent);
  if (const PropertyBag* stored = parent.stored_entries_of(name_)) read_properties(*stored);
}

void UserControl::save_properties() {
  if (container_) write_properties(container_->entries_to_store(name_));
}

void UserControl::property_changed() {
  if (container_) container_->mark_stored_properties_changed();
}

FontDescription UserControl::ambient_font() const { return container_ ? container_->ambient_font() : FontDescription{}; }

double UserControl::inner_width() const {
  return scale_pixels_ ? scale_width() : screen_scale().twips_x(scale_width());
}

double UserControl::inner_height() const {
  return scale_pixels_ ? scale_height() : screen_scale().twips_y(scale_height());
}

int UserControl::to_pixels_x(double scale_units) const { return placed_pixels_x(!scale_pixels_, scale_units); }
int UserControl::to_pixels_y(double scale_units) const { return placed_pixels_y(!scale_pixels_, scale_units); }

void UserControl::set_back_style(BackStyle style) {
  back_style_ = style;
  refresh();
}

void UserControl::paint_picture(const StoredPicture& picture, const PictureCopy& copy) {
  const RECT from{to_pixels_x(copy.source_x), to_pixels_y(copy.source_y),
                  copy.source_width ? to_pixels_x(copy.source_x + *copy.source_width) : picture.width(),
                  copy.source_height ? to_pixels_y(copy.source_y + *copy.source_height) : picture.height()};
  const int left = to_pixels_x(copy.x);
  const int top = to_pixels_y(copy.y);
  const RECT to{left, top, copy.width ? left + to_pixels_x(*copy.width) : left + (from.right - from.left),
                copy.height ? top + to_pixels_y(*copy.height) : top + (from.bottom - from.top)};
  picture.draw_part(surface().dc(), to, from);
}

void UserControl::paint_background(HDC dc, const RECT& area) const {
  if (back_style_ == BackStyle::Opaque) {
    ChildControl::paint_background(dc, area);
    return;
  }
  // What the container has drawn under the control shows through.
  const auto* under = dynamic_cast<const SurfaceWindow*>(WindowBase::of(GetParent(hwnd())));
  if (!under) return;
  POINT origin{0, 0};
  MapWindowPoints(hwnd(), under->hwnd(), &origin, 1);
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, under->surface().dc(),
         area.left + origin.x, area.top + origin.y, SRCCOPY);
}

}  // namespace runtime
