#pragma once
// Where the dialog opens: centred across the screen and at one third of the free height.
// All in twips: each free length is rounded to a whole number (halves to even) and then
// divided with truncation toward zero, so a window larger than the screen gets a negative
// place. Throws runtime::ConversionError when a free length leaves the 32-bit range.
namespace settings_dialog {

struct DialogPlace {
  int left, top;  // twips
  friend bool operator==(const DialogPlace&, const DialogPlace&) = default;
};

DialogPlace dialog_place(double screen_width, double screen_height, double window_width, double window_height);

}  // namespace settings_dialog
