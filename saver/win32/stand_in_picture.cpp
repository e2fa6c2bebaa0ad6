/*
 * Reads the surface's pixels first, and only one that shows a single colour goes on to look for a
 * picture. The wallpaper and the sample resource are each drawn once into a bitmap and handed on
 * as a NaturalPicture, so the stretching step need not know where the picture came from. A source
 * that fails comes back as an empty optional, which moves the search on, and nothing is drawn on
 * the surface until a picture is in hand.
 */
#include "saver/win32/stand_in_picture.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "resources/resource_names.h"
#include "runtime/win32/dc_pixels.h"
#include "runtime/win32/gdi_scope.h"
#include "runtime/win32/picture_file.h"
#include "runtime/win32/program.h"
#include "runtime/win32/stored_picture.h"
#include "saver/portable/fill_layout.h"
#include "saver/portable/flat_photograph.h"

namespace saver {
namespace {

// 2^25 is 33,554,432 pixels. A picture of 8192 x 4096 has exactly that many and is still accepted.
constexpr long long kLargestPicturePixels = 1LL << 25;

// A picture drawn once at its natural size, ready to be stretched over the monitors.
struct NaturalPicture {
  runtime::GdiObject<HBITMAP> bitmap;
  int width = 0;
  int height = 0;
};

template <class Picture>
std::optional<NaturalPicture> drawn_at_natural_size(HDC like, const Picture& picture) {
  const int width = picture.width();
  const int height = picture.height();
  // The 1LL factor widens the product before it is taken: 65536 x 65536 would overflow an int.
  if (width <= 0 || height <= 0 || 1LL * width * height > kLargestPicturePixels) return std::nullopt;
  NaturalPicture drawn{runtime::GdiObject<HBITMAP>(CreateCompatibleBitmap(like, width, height)), width, height};
  const runtime::MemoryDC dc(like);
  if (!drawn.bitmap || !dc.get()) return std::nullopt;
  // A bitmap can be selected into only one memory DC at a time. This selection ends on return,
  // which leaves the bitmap free for the DC in lay_over_monitors.
  const runtime::ScopedSelectObject selected(dc.get(), drawn.bitmap.get());
  picture.draw(dc.get(), 0, 0);
  return drawn;
}

std::wstring wallpaper_path() {
  // The call is told of MAX_PATH characters and the array holds one more, so the terminator forced
  // into the last place overwrites no part of the path.
  wchar_t path[MAX_PATH + 1] = {};
  if (!SystemParametersInfoW(SPI_GETDESKWALLPAPER, MAX_PATH, path, 0)) return {};
  path[MAX_PATH] = L'\0';
  return path;
}

std::optional<NaturalPicture> wallpaper(HDC like) {
  const std::wstring path = wallpaper_path();
  if (path.empty()) return std::nullopt;
  try {
    return drawn_at_natural_size(like, *runtime::load_picture_file(path));
  } catch (const std::exception&) {  // refused by the loader, or no memory for its bytes
    return std::nullopt;
  }
}

std::optional<NaturalPicture> sample_picture(HDC like) {
  try {
    return drawn_at_natural_size(like, runtime::StoredPicture::from_resource(runtime::instance(),
                                                                             kSamplePictureResource));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool shows_one_colour(HDC surface, int width, int height, std::span<const Area> monitors) {
  const std::vector<std::uint8_t> bytes = runtime::copy_bgrx(surface, 0, 0, width, height);
  // An empty copy counts as not blank, so pixels that could not be read leave the surface as it
  // is.
  return !bytes.empty() && one_colour_everywhere({bytes, width, height}, monitors);
}

void lay_over_monitors(HDC surface, const NaturalPicture& picture, std::span<const Area> monitors) {
  const runtime::MemoryDC source(surface);
  if (!source.get()) return;
  const runtime::ScopedSelectObject selected(source.get(), picture.bitmap.get());
  const int previous_mode = SetStretchBltMode(surface, HALFTONE);
  POINT previous_origin{};
  SetBrushOrgEx(surface, 0, 0, &previous_origin);  // HALFTONE wants the brush origin set after it
  for (const Area& monitor : monitors) {
    const Area part = fill_source(picture.width, picture.height, monitor.width, monitor.height);
    // A monitor for which no part of the picture is chosen keeps what it shows.
    if (part.empty()) continue;
    StretchBlt(surface, monitor.left, monitor.top, monitor.width, monitor.height, source.get(), part.left,
               part.top, part.width, part.height, SRCCOPY);
  }
  // SetStretchBltMode returns zero when it fails, and then there is no earlier mode to put back.
  // The DC is the caller's, so its mode and brush origin are restored.
  if (previous_mode) SetStretchBltMode(surface, previous_mode);
  SetBrushOrgEx(surface, previous_origin.x, previous_origin.y, nullptr);
}

}  // namespace

bool replace_blank_photograph(HDC surface, int width, int height, std::span<const Area> monitors) {
  if (!shows_one_colour(surface, width, height, monitors)) return false;
  std::optional<NaturalPicture> picture = wallpaper(surface);
  if (!picture) picture = sample_picture(surface);
  if (!picture) return false;
  lay_over_monitors(surface, *picture, monitors);
  return true;
}

}  // namespace saver
