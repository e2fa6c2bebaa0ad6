#pragma once
// One routine family's part of effects_fuzz (libFuzzer, with AddressSanitizer and
// UndefinedBehaviorSanitizer). A family reads everything it calls with from the
// provider: picture sizes (0 and 1 among them), op codes, amounts, colours, centres and
// the routines' own arguments. It calls its routines over every kernel set and holds
// each to the portable bytes, and its members through an engine bound to an in-memory
// box. Each family lives in its own fuzz_*.cpp, which defines its FuzzFamily, and is
// listed once in fuzz_families.cpp. A focus (fuzz_focus.h) may pin the family and its
// routine's op code; fuzz_counts.h counts every comparison of a fast path.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "effects/cli/fx_run.h"
#include "effects/portable/engine/effect_params.h"
#include "effects/portable/engine/member_codes.h"
#include "effects/portable/simd/cpu_features.h"
#include "effects/portable/simd/kernel_table.h"
#include "runtime/portable/bitmap/bmp_decode.h"
#include "tests/fuzz/fuzz_counts.h"
#include "tests/fuzz/fuzz_focus.h"

namespace effects_fuzz {

struct FuzzFamily {
  const char* name;  // in a focus and in the counts: "colour_key"
  void (*run)(FuzzedDataProvider& data);
  std::optional<std::int32_t> last_op;  // its routine is fuzzed with op codes -1 to this; nothing: it takes none
};

std::span<const FuzzFamily* const> fuzz_families();

// A side from 0 to 40, small ones most often.
inline int fuzz_side(FuzzedDataProvider& data) {
  return data.ConsumeBool() ? data.ConsumeIntegralInRange(0, 3) : data.ConsumeIntegralInRange(0, 40);
}

// A routine's record with a fuzzed size; the rest is the family's to fill.
inline effects::EffectParams fuzz_record(FuzzedDataProvider& data) {
  effects::EffectParams params;
  params.PicWidth = fuzz_side(data);
  params.PicHeight = fuzz_side(data);
  return params;
}

// The family's last code plus `beyond`: op codes fuzzed from -1 to there meet refused
// numbers on both sides of the family's.
template <class Code>
constexpr int last_code_and(int beyond) {
  return static_cast<int>(effects::last_code<Code>) + beyond;
}

// A routine's op code from -1 to `last_op`, or the one the focus pins.
inline std::int32_t fuzz_op(FuzzedDataProvider& data, std::int32_t last_op) {
  if (const auto code = focused_code()) return *code;
  return data.ConsumeIntegralInRange(-1, last_op);
}

// A record with a fuzzed size, an op code from -1 to `last_op` and an amount, often
// within low..high, else any value of Amount.
template <class Amount = std::int32_t>
effects::EffectParams fuzz_record(FuzzedDataProvider& data, std::int32_t last_op, int low, int high) {
  effects::EffectParams params = fuzz_record(data);
  params.EffectOp = fuzz_op(data, last_op);
  params.EffectAmount = data.ConsumeBool() ? data.ConsumeIntegralInRange(low, high) : data.ConsumeIntegral<Amount>();
  return params;
}

// W x H pixels from the provider (zeros once it runs dry).
inline bitmap::Picture fuzz_picture(FuzzedDataProvider& data, int width, int height) {
  bitmap::Picture picture{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  const auto bytes = data.ConsumeBytes<std::uint8_t>(picture.pixels.size());
  std::copy(bytes.begin(), bytes.end(), picture.pixels.begin());
  return picture;
}

// The three buffers of a W x H store, exactly as large as the routines may address, so
// AddressSanitizer sees every byte outside them.
inline std::vector<std::uint8_t> fuzz_store(FuzzedDataProvider& data, int width, int height) {
  std::vector<std::uint8_t> store(std::size_t{12} * width * height);
  const auto bytes = data.ConsumeBytes<std::uint8_t>(store.size());
  std::copy(bytes.begin(), bytes.end(), store.begin());
  return store;
}

// A coordinate along a side: any float bit pattern (NaN, infinities and huge values
// among them) or one near the picture.
inline float fuzz_coordinate(FuzzedDataProvider& data, int side) {
  if (data.ConsumeBool()) return std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>());
  return data.ConsumeFloatingPointInRange(-2.0f * side - 2, 3.0f * side + 2);
}

// A fast path that differs from the portable one is a finding: stop with its name.
inline void require_same(bool same, const char* what) {
  if (same) return;
  std::fprintf(stderr, "effects_fuzz: %s differs from the portable bytes\n", what);
  std::abort();
}

// Runs `routine(params, kernels)` for every set in `sets` (the portable one first), each
// on its own copy of a store from the provider; a set that leaves other bytes than the
// portable one is a finding. Each comparison on a picture of at least one pixel (an
// empty one leaves every set at its early return) is counted under the record's op code.
template <class Kernels, class Routine>
void require_same_over_sets(FuzzedDataProvider& data, std::span<const Kernels* const> sets,
                            effects::EffectParams params, Routine routine) {
  const std::vector<std::uint8_t> start = fuzz_store(data, params.PicWidth, params.PicHeight);
  std::vector<std::uint8_t> expected;
  for (const Kernels* kernels : sets) {
    std::vector<std::uint8_t> store = start;
    params.PixelBase = store.data();
    routine(params, *kernels);
    if (kernels->set == effects::InstructionSet::portable) {
      expected = store;
    } else {
      require_same(store == expected, effects::instruction_set_name(kernels->set));
      if (!start.empty()) count_comparison(params.EffectOp, kernels->set);
    }
  }
}

// A routine that takes a centre (A, B) and a whole number C, over every set of its
// family's table: any size, op code from -1 to `last_op`, colour and centre (any float
// among them), C often within -c_limit..c_limit.
template <class Kernels>
void fuzz_centred_routine(FuzzedDataProvider& data, std::int32_t last_op, std::int32_t c_limit,
                          void (*routine)(const effects::EffectParams&, float, float, std::int32_t, const Kernels&)) {
  const auto sets = effects::kernel_table<Kernels>().runnable();
  effects::EffectParams params = fuzz_record(data);
  params.EffectOp = fuzz_op(data, last_op);
  params.EffectColor = data.ConsumeIntegral<std::uint32_t>();
  const float A = fuzz_coordinate(data, params.PicWidth), B = fuzz_coordinate(data, params.PicHeight);
  const std::int32_t C =
      data.ConsumeBool() ? data.ConsumeIntegralInRange(-c_limit, c_limit) : data.ConsumeIntegral<std::int32_t>();
  require_same_over_sets(data, sets, params, [&](const effects::EffectParams& on, const Kernels& kernels) {
    routine(on, A, B, C, kernels);
  });
}

// A member's optional centre: each coordinate left out, or any double (NaN and
// infinities among them).
struct FuzzedCentre {
  std::optional<double> x, y;
};

inline FuzzedCentre fuzz_centre(FuzzedDataProvider& data) {
  FuzzedCentre centre;
  if (data.ConsumeBool()) centre.x = std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
  if (data.ConsumeBool()) centre.y = data.ConsumeFloatingPoint<double>();
  return centre;
}

// Runs `call` on an engine bound to a box of a back colour from the provider, holding a
// W x H picture from it, with AutoDraw set to `auto_draw`. A member's own
// std::overflow_error passes through.
inline void run_fuzzed_member(FuzzedDataProvider& data, int width, int height, bool auto_draw,
                              const fx_cli::MemberCall& call) {
  const auto back = data.ConsumeIntegral<std::uint32_t>();
  const bitmap::Picture picture = fuzz_picture(data, width, height);
  fx_cli::run_member(picture, [&](effects::PictureEngine& engine) {
    engine.AutoDraw(auto_draw);
    call(engine);
  }, back);
}

// What a member of a family with a centre takes besides its own numbers.
struct CentredMemberArguments {
  bool anti_alias;
  std::int32_t colour;
  FuzzedCentre centre;
};

// Runs `call(engine, arguments)` as run_fuzzed_member does, on a fuzzed W x H picture
// with fuzzed CentredMemberArguments; a member's std::overflow_error is expected.
template <class Call>
void fuzz_centred_member(FuzzedDataProvider& data, Call call) {
  const int width = fuzz_side(data), height = fuzz_side(data);
  const bool auto_draw = data.ConsumeBool();
  CentredMemberArguments arguments;
  arguments.anti_alias = data.ConsumeBool();
  arguments.colour = data.ConsumeIntegral<std::int32_t>();
  arguments.centre = fuzz_centre(data);
  try {
    run_fuzzed_member(data, width, height, auto_draw, [&](effects::PictureEngine& engine) { call(engine, arguments); });
  } catch (const std::overflow_error&) {
  }
}

// A family's two halves: its routine, or its members through an engine; always the
// routine when the focus pins an op code.
inline void routine_or_members(FuzzedDataProvider& data, void (*routine)(FuzzedDataProvider&),
                               void (*members)(FuzzedDataProvider&)) {
  (focused_code() || data.ConsumeBool() ? routine : members)(data);
}

}  // namespace effects_fuzz
