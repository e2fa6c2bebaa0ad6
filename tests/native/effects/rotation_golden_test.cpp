// Fixed results: hashes of turned pictures, recorded once. The native build, the 32-bit
// and the 64-bit Windows builds must all reproduce them, which is how the shipped
// program's arithmetic is held to the native one.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "effects/portable/routines/rotation/rotation.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

std::uint64_t fnv1a(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

struct Golden {
  std::int32_t angle;
  bool smooth;
  float A;
  float B;
  std::uint64_t hash;
};

// 61 x 47 random picture (seed 2024), source the initial buffer, fill colour 0x336699.
// Right angles keep whole-number centres: the C libraries' sine and cosine may differ
// in their last bit there, which fractional centres can turn into a different byte.
const Golden goldens[] = {
    {37, false, 30, 23, 0x65c2ee9345f60e6d},
    {37, true, 30, 23, 0xa48defe57b5c3928},
    {45, false, 30, 23, 0xdbad89c1b628e022},
    {45, true, 30, 23, 0xca607e5afefe173e},
    {90, false, 30, 23, 0x00089010e6b7bf4f},
    {90, true, 30, 23, 0x9eb310b9aae98242},
    {123, false, 12.25f, 40.5f, 0xbdcd16966c428686},
    {123, true, 12.25f, 40.5f, 0x99104718bdf3c215},
    {-17, false, 70, -5, 0xf9da90484eb7d746},
    {-17, true, 70, -5, 0xe04bb1900e29881b},
    {200, true, 30.75f, 23.125f, 0x42000ce20111f0bf},
    {32407, true, 30, 23, 0xa134c2ec98f0dde9},
};

TEST(RotationGolden, EveryKernelReproducesTheRecordedBytes) {
  constexpr int width = 61, height = 47;
  for (const effects::RotationKernels* kernels : effects::kernel_table<effects::RotationKernels>().runnable()) {
    for (const Golden& golden : goldens) {
      std::vector<std::uint8_t> store = random_picture(width, 3 * height, 2024);
      effects::EffectParams params;
      params.PicWidth = width;
      params.PicHeight = height;
      params.PixelBase = store.data();
      params.EffectOp = golden.smooth ? 3 : 2;
      params.EffectColor = 0x336699;
      effects::rotation_routine(params, golden.A, golden.B, golden.angle + 360, *kernels);
      const std::size_t bytes = std::size_t{4} * width * height;
      EXPECT_EQ(fnv1a(std::span(store).subspan(bytes, bytes)), golden.hash)
          << effects::instruction_set_name(kernels->set) << ": angle " << golden.angle << (golden.smooth ? " bilinear" : " nearest") << " centre ("
          << golden.A << ", " << golden.B << ")";
    }
  }
}

}  // namespace
}  // namespace effects_test
