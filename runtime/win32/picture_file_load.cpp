#include <cstddef>
#include <vector>

#include "runtime/portable/bitmap/bmp_cut_short.h"
#include "runtime/portable/metafile_extent.h"
#include "runtime/win32/file_handle.h"
#include "runtime/win32/picture_file.h"
#include "runtime/win32/place.h"

namespace runtime {
namespace {

// Far beyond any picture a box can show; a larger file is refused before it is read.
constexpr LONGLONG max_file_bytes = 256LL << 20;

std::vector<std::byte> file_bytes(std::wstring_view path) {
  const std::wstring name(path);
  const ScopedFileHandle file(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) throw PictureError("the file cannot be opened");
  // Only a file on a disk: a device or a pipe could block the reader for ever.
  if (GetFileType(file.get()) != FILE_TYPE_DISK) throw PictureError("not a file");
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 || size.QuadPart > max_file_bytes) {
    throw PictureError("an empty or oversized file");
  }
  std::vector<std::byte> bytes(std::size_t(size.QuadPart));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes.data() + filled, DWORD(bytes.size() - filled), &got, nullptr) || got == 0) {
      throw PictureError("the file cannot be read");
    }
    filled += got;
  }
  return bytes;
}

// One hundredth of a millimetre: 1440 twips an inch, 2540 hundredths of a millimetre.
constexpr Twips kHimetric(1440.0 / 2540.0);

}  // namespace

LoadedPicture::LoadedPicture(ComRef<IPicture> picture) : picture_(std::move(picture)) {
  if (FAILED(picture_->get_Width(&himetric_width_)) || FAILED(picture_->get_Height(&himetric_height_))) {
    throw PictureError("a picture without a size");
  }
  width_ = whole_pixels_x(double(himetric_width_) * kHimetric);
  height_ = whole_pixels_y(double(himetric_height_) * kHimetric);
  if (width_ <= 0 || height_ <= 0) throw PictureError("a picture without a size");
  if (width_ > max_picture_side || height_ > max_picture_side) throw PictureError("a picture larger than any box");
}

void LoadedPicture::draw(HDC target, int x, int y) const {
  // The source is given in HIMETRIC with the y axis upwards: start at the top, go down.
  picture_->Render(target, x, y, width_, height_, 0, himetric_height_, himetric_width_, -himetric_height_,
                   nullptr);
}

std::shared_ptr<const LoadedPicture> load_picture_file(std::wstring_view path) {
  const std::vector<std::byte> bytes = file_bytes(path);
  if (bitmap::bmp_file_cut_short(bytes)) throw PictureError("a bitmap file cut short");
  if (placeable_metafile_cut_short(bytes)) throw PictureError("a metafile cut short");
  return std::make_shared<const LoadedPicture>(decode_picture(bytes));
}

}  // namespace runtime
