#pragma once
// Vector types of one register, for the SSE2 and AVX2 passes written once over the width
// (Bytes: 16 for SSE2, 32 for AVX2), in GCC's vector extensions, which clang reads too.
// +, -, &, |, shifts, comparisons (0 or all ones a lane), ?:, shuffles and a scalar
// operand broadcast to every lane compile to the instructions the intrinsics would name.
// What has no generic form (saturating arithmetic and packs) stays an intrinsic, in each
// set's Set (sse2_pixels.h, avx2_pixels.h), and so do the passes' own pixel helpers
// there and the rounding conversions in the passes.
//
// Every function here is always inlined, so its code is compiled with the flags of the
// file that calls it: no copy built for AVX2 is ever shared with a file built for SSE2.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace effects::simd {

template <class Element, std::size_t Bytes>
struct VectorOf {
  typedef Element type __attribute__((vector_size(Bytes)));
};

template <std::size_t Bytes>
using ByteLanes = typename VectorOf<std::uint8_t, Bytes>::type;
template <std::size_t Bytes>
using ShortLanes = typename VectorOf<std::int16_t, Bytes>::type;
template <std::size_t Bytes>
using IntLanes = typename VectorOf<std::int32_t, Bytes>::type;
template <std::size_t Bytes>
using PixelLanes = typename VectorOf<std::uint32_t, Bytes>::type;
template <std::size_t Bytes>
using DoubleLanes = typename VectorOf<double, Bytes>::type;

// One register of `Size` bytes in the lane types the passes use; each set's Set derives
// from it.
template <std::size_t Size>
struct Register {
  using Bytes = ByteLanes<Size>;
  using Shorts = ShortLanes<Size>;
  using Doubles = DoubleLanes<Size>;
};

// The same bits seen as another vector type of the register's size.
template <class To, class From>
[[gnu::always_inline]] inline To as(From v) {
  return std::bit_cast<To>(v);
}

// The integer register type the intrinsics take (__m128i, __m256i) and V's bits in it.
template <class V>
using IntegerRegister = typename VectorOf<long long, sizeof(V)>::type;
template <class V>
[[gnu::always_inline]] inline IntegerRegister<V> raw(V v) {
  return as<IntegerRegister<V>>(v);
}

template <class V>
[[gnu::always_inline]] inline V load(const void* at) {
  V v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

template <class V>
[[gnu::always_inline]] inline void store(void* at, V v) {
  std::memcpy(at, &v, sizeof v);
}

// `value` in every lane of V. Subtracting zero leaves every value as it is, a negative
// zero included, where adding zero would not.
template <class V, class Element>
[[gnu::always_inline]] inline V broadcast(Element value) {
  return value - V{};
}

// 0, 1, 2, ... in the lanes of V.
template <class V>
[[gnu::always_inline]] inline V counting() {
  V v{};
  for (std::size_t i = 0; i < sizeof v / sizeof v[0]; ++i) v[i] = static_cast<std::remove_cvref_t<decltype(v[0])>>(i);
  return v;
}

// Bytes `first` to `first` + 7 of every 16-byte half of `b`, each followed by a zero
// byte: the unpack instructions' order, within halves.
template <std::size_t first, class Bytes, std::size_t... I>
[[gnu::always_inline]] inline ShortLanes<sizeof(Bytes)> interleave_zeros(Bytes b, std::index_sequence<I...>) {
  return as<ShortLanes<sizeof(Bytes)>>(
      __builtin_shufflevector(b, Bytes{}, (I % 2 ? sizeof(Bytes) : 0) + I / 16 * 16 + first + I % 16 / 2 ...));
}

// The bytes at `at` as 16-bit lanes, bytes 0 to 7 of each 16-byte half in `low` and
// bytes 8 to 15 in `high`; Set::narrow_saturating puts them back in their order.
template <class Shorts>
[[gnu::always_inline]] inline void widen(const std::uint8_t* at, Shorts& low, Shorts& high) {
  using Bytes = ByteLanes<sizeof(Shorts)>;
  const Bytes b = load<Bytes>(at);
  low = interleave_zeros<0>(b, std::make_index_sequence<sizeof(Bytes)>());
  high = interleave_zeros<8>(b, std::make_index_sequence<sizeof(Bytes)>());
}

// Bytes 0 to 2 of every pixel from `colours`, the fourth byte kept from the destination:
// a byte select, one blend where the set has it.
template <class V>
[[gnu::always_inline]] inline void store_colour_bytes(std::uint8_t* out, V colours) {
  using Bytes = ByteLanes<sizeof(V)>;
  const auto fourth_byte = counting<Bytes>() % 4 == 3;
  store(out, fourth_byte ? load<Bytes>(out) : as<Bytes>(colours));
}

}  // namespace effects::simd
