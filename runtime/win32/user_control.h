#pragma once
// The base of the program's own controls (user controls): a child window with a persistent
// surface, a back style, the container's ambient font, a property store and members
// reachable by name. Its inner lengths are given in the unit the caller names.
//
// - Events go to the container through std::function members of the derived control.
// - Stored properties: on creation the control reads its entries from its container's
//   stored properties (under its name), unless the container never had any (a brand-new
//   instance); save_properties writes them back. A property that changes calls
//   property_changed, which marks the container's copy as changed.
// - Back style: 1 opaque (the surface shows), 0 transparent (the container's surface shows
//   through; windowless controls of the user control are still drawn on top).
// - Members by name: a container that knows nothing of the derived type reaches its methods
//   and properties through invoke and let; an unknown name or a value of the wrong kind
//   throws MemberError.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/win32/controls.h"
#include "runtime/win32/stored_picture.h"

namespace runtime {

struct MemberError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using MemberValue = std::variant<bool, std::int32_t, std::wstring>;

enum class BackStyle : std::int16_t { Transparent = 0, Opaque = 1 };

class UserControl : public ChildControl {
 public:
  const std::string& name() const { return name_; }
  virtual std::string_view type_name() const = 0;
  virtual void invoke(std::string_view method);
  virtual void let(std::string_view property, const MemberValue& value);

  // Creates the window inside `parent` and reads the stored properties.
  void create_in(const Container& parent);
  void save_properties();

  // The inner size in twips; scale_width and scale_height give it in pixels.
  Twips inner_width() const;
  Twips inner_height() const;

  void set_back_style(BackStyle style);
  BackStyle back_style() const { return back_style_; }

  FontDescription ambient_font() const;

 protected:
  UserControl(std::string name, ControlLook look) : ChildControl(look), name_(std::move(name)) {}

  virtual void read_properties(const PropertyBag&) {}
  virtual void write_properties(PropertyBag&) {}
  void property_changed();

  // Copies part of `picture` onto the surface, all in one unit (twips or pixels). Without a
  // destination size the part keeps its source size; without a source size the part runs
  // to the picture's right and bottom edges.
  template <class L>
  struct PictureCopy {
    L x, y;
    std::optional<L> width, height;
    L source_x, source_y;
    std::optional<L> source_width, source_height;
  };
  template <class L>
  void paint_picture(const StoredPicture& picture, const PictureCopy<L>& copy);

  void paint_background(HDC dc, const RECT& area) const override;
  bool layered_background() const override { return back_style_ == BackStyle::Transparent; }

 private:
  std::string name_;
  const Container* container_ = nullptr;
  BackStyle back_style_ = BackStyle::Opaque;
};

}  // namespace runtime
