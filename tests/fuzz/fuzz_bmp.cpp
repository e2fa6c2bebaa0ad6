// BMP files from anywhere: refused with BmpError or read, and what is read writes back
// and reads again to the same pixels.
#include <cstdlib>

#include "effects/portable/bmp_file.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

void fuzz_bmp(FuzzedDataProvider& data) {
  const auto file = data.ConsumeRemainingBytes<std::uint8_t>();
  try {
    const effects::Picture picture = effects::decode_bmp(file);
    if (effects::bmp_bytes_needed(file, file.size()) > file.size()) std::abort();
    if (effects::decode_bmp(effects::encode_bmp32(picture)).pixels != picture.pixels) std::abort();
  } catch (const effects::BmpError&) {
  }
}

}  // namespace effects_fuzz
