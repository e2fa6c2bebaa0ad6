#pragma once
// An image: a control that shows a stored picture at its natural size in its top-left
// corner, cut at the right and at the bottom when the control is smaller.
//
// Everywhere else the container shows through: the control's window region is the
// picture's rectangle, so around the picture the container's own background (and what it
// drew there) stays visible, and clicks there go to the container. Without a picture the
// control shows nothing at all. Several images may share one picture.
#include <memory>

#include "runtime/win32/controls.h"
#include "runtime/win32/stored_picture.h"

namespace runtime {

class Image : public ChildControl {
 public:
  // The look's back colour never shows: the region keeps the control to its picture.
  explicit Image(ControlLook look) : ChildControl(look) {}

  void set_picture(std::shared_ptr<const StoredPicture> picture);
  const std::shared_ptr<const StoredPicture>& picture() const { return picture_; }

 protected:
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void show_picture();
  void shape_to_picture();

  std::shared_ptr<const StoredPicture> picture_;
};

}  // namespace runtime
