/*
 * Splits a setting such as "name:7" at its first colon, looks the name up among the families and
 * checks the number against that family's highest op code. A refusal travels back as text, so the
 * parser itself neither prints nor exits; the reader of the environment does both. The accepted
 * result stays in a function-local static that later calls share.
 */
#include "tests/fuzz/fuzz_focus.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

// A focus, or why the text names none.
struct ParsedFocus {
  std::optional<FuzzFocus> focus;
  std::string error;
};

ParsedFocus refused(std::string error) { return {std::nullopt, std::move(error)}; }

std::string family_names(std::span<const FuzzFamily* const> families) {
  std::string names;
  for (const FuzzFamily* family : families) names += (names.empty() ? "" : ", ") + std::string(family->name);
  return names;
}

ParsedFocus parse_focus(std::string_view text, std::span<const FuzzFamily* const> families) {
  const auto colon = text.find(':');
  // With no colon, find gives npos and substr takes the whole text as the name.
  const std::string_view name = text.substr(0, colon);
  const auto found = std::find_if(families.begin(), families.end(),
                                  [&](const FuzzFamily* family) { return name == family->name; });
  if (found == families.end()) {
    return refused("no family is named \"" + std::string(name) + "\" (families: " + family_names(families) + ")");
  }
  const FuzzFamily& family = **found;
  // The index is the position in the span passed in, so it fits only a list in that same order.
  FuzzFocus focus{static_cast<std::size_t>(found - families.begin()), std::nullopt};
  if (colon == std::string_view::npos) return {focus, ""};

  if (!family.last_op) return refused(std::string(family.name) + " takes no op code");
  const std::string_view number = text.substr(colon + 1);
  const std::string range = "from -1 to " + std::to_string(*family.last_op);
  std::int32_t code = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), code);
  // from_chars stops at the first character it can't use: "7x" parses as 7 but leaves end short of
  // the text's end. Empty text, a leading plus and overflow set error instead.
  if (error != std::errc{} || end != number.data() + number.size() || code < -1 || code > *family.last_op) {
    return refused("the op code of " + std::string(family.name) + " is a whole number " + range + ", not \"" +
                   std::string(number) + "\"");
  }
  focus.code = code;
  return {focus, ""};
}

std::optional<FuzzFocus> read_focus() {
  const char* text = std::getenv("VORTELO_FUZZ_FOCUS");
  if (text == nullptr || *text == '\0') return std::nullopt;
  ParsedFocus parsed = parse_focus(text, fuzz_families());
  if (!parsed.focus) {
    std::fprintf(stderr, "effects_fuzz: VORTELO_FUZZ_FOCUS=%s: %s\n", text, parsed.error.c_str());
    std::exit(2);
  }
  std::fprintf(stderr, "effects_fuzz: every input goes to %s\n", text);
  return parsed.focus;
}

}  // namespace

const std::optional<FuzzFocus>& run_focus() {
  static const std::optional<FuzzFocus> focus = read_focus();
  return focus;
}

}  // namespace effects_fuzz
