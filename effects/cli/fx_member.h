#pragma once
// One member of the engine as vortelo-fx offers it: its name on the command line, its
// options, its lines in --help, and how its options become a call on a bound engine.
//
// Each member lives in its own member_*.cpp and is listed once in fx_members.cpp.
// `prepare` turns every option into its value before any file is read, so a bad command
// line never costs a read; the call it returns runs the member on an engine bound to the
// input picture. A member's own overflow error (std::overflow_error) reaches run_fx,
// which exits with status 3 and writes nothing.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "effects/portable/engine/picture_engine.h"

namespace fx_cli {

struct OptionRule {
  std::string_view name;  // with its dashes: "--angle"
  bool takes_value;       // false: a switch, given without a value
};

// The options the user gave for one member, in the order given; a later one of the same
// name wins.
class MemberOptions {
 public:
  void add(std::string_view name, std::optional<std::string_view> value) { given_.emplace_back(name, value); }

  bool has(std::string_view name) const { return find(name) != nullptr; }
  // The value of an option that takes one, when given.
  std::optional<std::string_view> value(std::string_view name) const;
  // As value(), but a missing option is a UsageError naming `member`.
  std::string_view required(std::string_view name, std::string_view member) const;

  // The value of an option, when given, read by `read` (a reader of option_values.h, which
  // names the option in its UsageError).
  template <class Read>
  auto read_if(std::string_view name, Read read) const -> std::optional<decltype(read(name, name))> {
    const auto text = value(name);
    if (!text) return std::nullopt;
    return read(name, *text);
  }
  // As read_if, with `fallback` when the option is not given.
  template <class Read>
  auto read_or(std::string_view name, Read read, decltype(read(name, name)) fallback) const {
    return read_if(name, read).value_or(fallback);
  }

 private:
  const std::pair<std::string_view, std::optional<std::string_view>>* find(std::string_view name) const;

  std::vector<std::pair<std::string_view, std::optional<std::string_view>>> given_;
};

using MemberCall = std::function<void(effects::PictureEngine&)>;

struct FxMember {
  std::string_view name;      // the word after vortelo-fx: "rotate"
  std::string_view synopsis;  // its options, as the usage line shows them
  std::string_view help;      // what it does and each option, indented lines
  std::span<const OptionRule> options;
  MemberCall (*prepare)(const MemberOptions& options);  // throws UsageError
};

}  // namespace fx_cli
