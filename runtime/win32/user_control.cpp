/*
 * Ties a child control to its container: creation remembers the container, which then supplies the
 * stored properties and the ambient font and is told of property changes. Before creation these
 * calls do nothing or return a default. Drawing goes to the control's own surface, while a
 * transparent control takes its background from the container's surface at paint time.
 */
#include "runtime/win32/user_control.h"

#include "runtime/win32/place.h"

namespace runtime {

void UserControl::invoke(std::string_view method) {
  throw MemberError("no method " + std::string(method));
}

void UserControl::let(std::string_view property, const MemberValue&) {
  throw MemberError("no property " + std::string(property));
}

void UserControl::create_in(const Container& parent) {
  if (exists()) return;
  // Set before the window is made, so code that runs during creation can already reach the
  // container. The pointer is not owned: the container must outlive later calls that use it.
  container_ = &parent;
  ChildControl::create_in(parent);
  // Read after creation, so read_properties can rely on an existing window; with no stored entries
  // it is not called and the control keeps its initial values.
  if (const PropertyBag* stored = parent.stored_entries_of(name_)) read_properties(*stored);
}

void UserControl::save_properties() {
  if (container_) write_properties(container_->entries_to_store(name_));
}

void UserControl::property_changed() {
  if (container_) container_->mark_stored_properties_changed();
}

FontDescription UserControl::ambient_font() const { return container_ ? container_->ambient_font() : FontDescription{}; }

Twips UserControl::inner_width() const { return twips_x(scale_width()); }
Twips UserControl::inner_height() const { return twips_y(scale_height()); }

void UserControl::set_back_style(BackStyle style) {
  back_style_ = style;
  refresh();
}

template <class L>
void UserControl::paint_picture(const StoredPicture& picture, const PictureCopy<L>& copy) {
  // The far edge is converted as one sum, so adjoining source parts meet on the same pixel. In
  // pixels, source_x 10 and width 20 give 10 to 30; with no destination width, x 5 then gives 5 to
  // 25.
  const RECT from{whole_pixels_x(copy.source_x), whole_pixels_y(copy.source_y),
                  copy.source_width ? whole_pixels_x(copy.source_x + *copy.source_width) : picture.width(),
                  copy.source_height ? whole_pixels_y(copy.source_y + *copy.source_height) : picture.height()};
  const int left = whole_pixels_x(copy.x);
  const int top = whole_pixels_y(copy.y);
  const RECT to{left, top, copy.width ? left + whole_pixels_x(*copy.width) : left + (from.right - from.left),
                copy.height ? top + whole_pixels_y(*copy.height) : top + (from.bottom - from.top)};
  picture.draw_part(surface().dc(), to, from);
}

// The template body is visible only in this source file, so the two units callers may use are
// instantiated here.
template void UserControl::paint_picture(const StoredPicture&, const PictureCopy<Twips>&);
template void UserControl::paint_picture(const StoredPicture&, const PictureCopy<Pixels>&);

void UserControl::paint_background(HDC dc, const RECT& area) const {
  if (back_style_ == BackStyle::Opaque) {
    ChildControl::paint_background(dc, area);
    return;
  }
  // What the container has drawn under the control shows through.
  const auto* under = dynamic_cast<const SurfaceWindow*>(WindowBase::of(GetParent(hwnd())));
  if (!under) return;
  POINT origin{0, 0};
  // Maps the control's client origin into the parent's client area: for a control at (40, 30),
  // area corner (5, 5) is read from (45, 35).
  MapWindowPoints(hwnd(), under->hwnd(), &origin, 1);
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, under->surface().dc(),
         area.left + origin.x, area.top + origin.y, SRCCOPY);
}

}  // namespace runtime
