#pragma once
// Whether a bitmap file holds all the pixels its headers promise.
//
// The platform's decoder shows a bitmap file cut short with whatever its memory held
// where the pixels are missing; the picture loader refuses such a file instead. Files
// that do not start with "BM" are left to the decoder, as are headers it would refuse
// anyway (the answer for those is false).
#include <cstddef>
#include <span>

namespace bitmap {

bool bmp_file_cut_short(std::span<const std::byte> file);

}  // namespace bitmap
