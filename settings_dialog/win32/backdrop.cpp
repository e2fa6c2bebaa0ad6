/*
 * Draws the computed rows as lines into the window's stored surface, then refreshes once when all
 * are in place.
 */
#include "settings_dialog/win32/backdrop.h"

#include "runtime/win32/gdi_scope.h"

namespace settings_dialog {

void draw_backdrop(runtime::SurfaceWindow& window, BandTint tint) {
  const HDC dc = window.surface().dc();
  const int width = window.scale_width();
  const auto rows = backdrop_bands(window.scale_height(), tint);
  for (int y = 0; y < int(rows.size()); ++y) {
    const BandColour& colour = rows[y];
    const runtime::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, RGB(colour.red, colour.green, colour.blue)));
    // Declared after the pen, so the pen leaves the DC before it is deleted.
    const runtime::ScopedSelectObject selected(dc, pen.get());
    MoveToEx(dc, 0, y, nullptr);
    // LineTo leaves out its end point, so the line covers pixels 0 to width - 1.
    LineTo(dc, width, y);
  }
  window.refresh();
}

}  // namespace settings_dialog
