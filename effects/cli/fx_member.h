#pragma once
// One member of the engine as vortelo-fx offers it: its entry in the member catalogue,
// which gives its word on the command line, its options and their lines in --help, and
// the options vortelo-fx adds of its own (colorx's --rand).
//
// The members are listed once, in fx_members.cpp. A member's own overflow error
// (std::overflow_error) reaches run_fx, which exits with status 3 and writes nothing.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "effects/portable/engine/member_catalogue.h"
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

// An option of vortelo-fx's own for one member, beyond the member's parameters.
struct ExtraOption {
  OptionRule rule;
  std::string_view value;  // its word in the usage line and in --help
  std::string_view help;   // its lines in --help after the options' column
};

struct FxMember {
  const effects::EngineMember& member;  // its options, its help and its call
  std::span<const ExtraOption> extra_options;
  // Gives the call what the extra options say (null: no extra options); throws UsageError.
  MemberCall (*with_extras)(MemberCall call, const MemberOptions& options);
};

// The option of that name for `member` (its parameters' or its extra ones), or nothing.
std::optional<OptionRule> find_member_option(const FxMember& member, std::string_view name);

// Turns every option into its value before any file is read, so a bad command line never
// costs a read; the call runs the member on an engine bound to the input picture.
MemberCall prepare_call(const FxMember& member, const MemberOptions& options);

}  // namespace fx_cli
