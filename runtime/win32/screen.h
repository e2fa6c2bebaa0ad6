#pragma once
// The screen's metrics. Outer sizes of windows are in twips (1440 to the inch), so the
// twips per pixel follow the real DPI: 15 at 96, 10 at 144.
namespace runtime {

double twips_per_pixel_x();
double twips_per_pixel_y();
double screen_width_twips();
double screen_height_twips();

enum class ScreenPointer { Default, Hourglass };
void set_screen_pointer(ScreenPointer pointer);

}  // namespace runtime
