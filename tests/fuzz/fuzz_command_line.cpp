// vortelo-fx's command line: words from the provider (the first one often a member's
// name); whatever parses runs on a small picture through the in-memory box.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "effects/cli/fx_members.h"
#include "effects/cli/fx_run.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

void fuzz_command_line(FuzzedDataProvider& data) {
  std::vector<std::string> words;
  const auto members = fx_cli::fx_members();
  if (data.ConsumeBool()) {
    words.emplace_back(members[data.ConsumeIntegralInRange<std::size_t>(0, members.size() - 1)]->member.command);
  }
  const int count = data.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < count; ++i) words.push_back(data.ConsumeRandomLengthString(24));
  const int width = fuzz_side(data), height = fuzz_side(data);
  const bitmap::Picture picture = fuzz_picture(data, width, height);

  const std::vector<std::string_view> views(words.begin(), words.end());
  try {
    const fx_cli::FxCommand command = fx_cli::parse_fx_command(views);
    if (command.call) fx_cli::run_member(picture, command.call, command.back_colour);
  } catch (const fx_cli::UsageError&) {
  } catch (const std::overflow_error&) {
  }
}

}  // namespace

// Listed in fuzz_families.cpp.
extern const FuzzFamily command_line_family{"command_line", fuzz_command_line, std::nullopt};

}  // namespace effects_fuzz
