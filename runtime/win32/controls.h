#pragma once
// Child controls: picture boxes and frames, placed inside a container.
//
// A control's place is given in the unit its design names (place.h) and held in the
// container's client pixels. A control is described by its look when it is declared and created inside its
// container when the form loads (create_in), so a form can hold its controls as plain
// members. Several controls of one kind form a ControlArray (control_array.h), their
// shared handler receiving the index.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/portable/font_description.h"
#include "runtime/portable/property_store.h"
#include "runtime/win32/place.h"
#include "runtime/win32/surface_window.h"

namespace runtime {

class ChildControl;
class LoadedPicture;  // picture_file.h

class Container {
 public:
  virtual HWND container_hwnd() const = 0;
  // The font its controls take unless they are given their own.
  virtual FontDescription ambient_font() const { return FontDescription{}; }

  // Every control of the toolkit inside the container, at any depth, in creation order.
  std::vector<ChildControl*> controls() const;

  // The stored properties of the user controls inside it, by control name. A user control
  // created in a container that has stored properties (even none of its own) reads its
  // entries; in a container that never had any it starts as a brand-new instance. A
  // property-changed notice marks the container's copy changed, so that it is written out.
  void set_stored_properties(FormProperties properties) const { stored_properties_ = std::move(properties); }
  const PropertyBag* stored_entries_of(std::string_view control_name) const;
  PropertyBag& entries_to_store(std::string_view control_name) const;
  const FormProperties* stored_properties() const { return stored_properties_ ? &*stored_properties_ : nullptr; }
  bool stored_properties_changed() const { return stored_properties_changed_; }
  void mark_stored_properties_changed() const { stored_properties_changed_ = true; }

 protected:
  ~Container() = default;

 private:
  // The container's copy of what is stored; changing it changes nothing the container shows.
  mutable std::optional<FormProperties> stored_properties_;
  mutable bool stored_properties_changed_ = false;
};

// Whether the form `form` sees the keys of its controls first (key preview).
void set_key_preview(HWND form, bool key_preview);

struct ControlLook {
  Place place;  // in the container's client area
  COLORREF back_color = RGB(0x80, 0x80, 0x80);
  bool visible = true;
};

// A borderless child window with a persistent surface, placed in its container's client
// area. Lengths are given, and read back, in the unit the caller names.
class ChildControl : public SurfaceWindow {
 public:
  void create_in(const Container& parent);

  void move(const Place& place);
  template <class L>
  void move(L left, L top) { move_with(whole_pixels_x(left), whole_pixels_y(top), 0); }
  // Moves the window and repaints nothing, neither the window nor what it uncovers: for a
  // caller that paints both itself. Gives the rectangle the window left, in its parent's
  // pixels, or nothing when it was already there.
  template <class L>
  std::optional<RECT> move_unpainted(L left, L top) {
    return move_with(whole_pixels_x(left), whole_pixels_y(top), SWP_NOREDRAW);
  }
  template <class L>
  void resize(L width, L height) { resize_to(whole_pixels_x(width), whole_pixels_y(height)); }
  // The outer place in the container's client area.
  template <class L>
  Rect<L> place() const { return rect_in<L>(rect_in_parent()); }
  void set_visible(bool visible);

 protected:
  explicit ChildControl(ControlLook look) : SurfaceWindow(look.back_color), look_(look) {}
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void resize_to(int width, int height);
  RECT rect_in_parent() const;
  std::optional<RECT> move_with(int x, int y, UINT flags);

  ControlLook look_;
};

// A picture box: pixel scale inside, and a container of other controls. A click (any
// button pressed and released over it) raises on_click.
//
// Its background picture is painted on the persistent surface over the back colour, at its
// natural size in the top-left corner; drawing done later covers it. Clearing the
// background picture forgets it and leaves the surface as it is.
class PictureBox : public ChildControl, public Container {
 public:
  explicit PictureBox(ControlLook look) : ChildControl(look) {}
  std::function<void()> on_click;

  HWND container_hwnd() const override { return hwnd(); }

  void set_picture(std::shared_ptr<const LoadedPicture> picture);
  void clear_picture() { picture_.reset(); }
  const std::shared_ptr<const LoadedPicture>& picture() const { return picture_; }

 protected:
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  bool pressed_ = false;
  std::shared_ptr<const LoadedPicture> picture_;
};

// A frame: a plain container; its children's design places are in twips.
class Frame : public ChildControl, public Container {
 public:
  explicit Frame(ControlLook look) : ChildControl(look) {}
  HWND container_hwnd() const override { return hwnd(); }
};

}  // namespace runtime
