#pragma once
// The run's focus: VORTELO_FUZZ_FOCUS names one family ("colour_key") and, for a family
// whose routine takes op codes, optionally one code ("colour_key:7", from -1 to the
// family's highest fuzzed number). A family focus sends every input to that family; a
// code focus also sends it to the routine, over every kernel set, with that code, while
// every other input stays fuzzed. So one fast path gets the whole run instead of a
// small share. Unset or empty, inputs spread over every family and code.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace effects_fuzz {

struct FuzzFocus {
  std::size_t family;                // in fuzz_families()
  std::optional<std::int32_t> code;  // nothing: the family's every input
};

// Read once, on first use; a focus that names no family or code stops the process
// with status 2 and says why, before any input runs.
const std::optional<FuzzFocus>& run_focus();

// The op code the focus pins, or nothing.
inline std::optional<std::int32_t> focused_code() {
  const auto& focus = run_focus();
  return focus ? focus->code : std::nullopt;
}

}  // namespace effects_fuzz
