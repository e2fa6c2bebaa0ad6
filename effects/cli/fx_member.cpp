/*
 * Looks up a member's options and turns their text into a call that is ready to run. prepare_call
 * walks the catalogue entry's parameters, read_parameter converts each through MemberOptions, and
 * the list of results goes into a closure that waits for an engine. Every value travels as a
 * double, with an empty optional for one left out. A UsageError on the way means no call is made.
 */
#include "effects/cli/fx_member.h"

#include <vector>

#include "effects/cli/option_values.h"

namespace fx_cli {

namespace {

using effects::MemberParameter;
using effects::ValueKind;

bool read_source(std::string_view option, std::string_view text) {
  if (text != "initial" && text != "undo") {
    throw UsageError("bad " + std::string(option) + " " + in_quotes(text) + ": initial or undo expected");
  }
  return text == "initial";
}

// The parameter's value as the user gave it, or nothing.
std::optional<double> read_parameter(const MemberParameter& parameter, const MemberOptions& given,
                                     std::string_view command) {
  // A switch counts by presence alone: given is 1, absent is 0, so it never comes out as nothing.
  if (parameter.kind == ValueKind::Switch) return given.has(parameter.option) ? 1 : 0;
  const std::optional<std::string_view> text =
      parameter.required ? given.required(parameter.option, command) : given.value(parameter.option);
  if (!text) return std::nullopt;
  const std::string_view option = parameter.option;
  switch (parameter.kind) {
    case ValueKind::Whole16: return read_int16(option, *text);
    case ValueKind::Whole32: return read_int32(option, *text);
    case ValueKind::Colour: return read_colour(option, *text);
    case ValueKind::Number: return read_finite_number(option, *text);
    case ValueKind::Source: return read_source(option, *text) ? 1 : 0;
    case ValueKind::Seed: return read_seed(option, *text);
    case ValueKind::Switch: break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<OptionRule> find_member_option(const FxMember& member, std::string_view name) {
  for (const MemberParameter& parameter : member.member.parameters) {
    // Parameters are searched before the extra options, so an extra option of the same name would
    // never be found.
    if (parameter.option == name) return OptionRule{parameter.option, parameter.kind != ValueKind::Switch};
  }
  for (const ExtraOption& extra : member.extra_options) {
    if (extra.rule.name == name) return extra.rule;
  }
  return std::nullopt;
}

MemberCall prepare_call(const FxMember& member, const MemberOptions& options) {
  const effects::EngineMember& entry = member.member;
  // One element per parameter, in catalogue order; left-out options keep their place as empty
  // optionals.
  std::vector<std::optional<double>> values;
  for (const MemberParameter& parameter : entry.parameters) {
    values.push_back(read_parameter(parameter, options, entry.command));
  }
  // Holds the catalogue entry by reference, so the entry must outlive the call; the values are
  // moved in and owned.
  MemberCall call = [&entry, given = effects::MemberValues(entry, std::move(values))](effects::PictureEngine& engine) {
    entry.call(engine, given);
  };
  return member.with_extras ? member.with_extras(std::move(call), options) : call;
}

const std::pair<std::string_view, std::optional<std::string_view>>* MemberOptions::find(std::string_view name) const {
  // Searching from the back makes the last one win: after --angle 10 --angle 20 the result is 20.
  for (auto it = given_.rbegin(); it != given_.rend(); ++it) {
    if (it->first == name) return &*it;
  }
  return nullptr;
}

std::optional<std::string_view> MemberOptions::value(std::string_view name) const {
  const auto* option = find(name);
  // Empty both for an option not given and for one recorded without a value; has() tells the two
  // apart.
  return option ? option->second : std::nullopt;
}

std::string_view MemberOptions::required(std::string_view name, std::string_view member) const {
  const auto given = value(name);
  if (!given) throw UsageError(std::string(member) + " needs " + std::string(name));
  return *given;
}

}  // namespace fx_cli
