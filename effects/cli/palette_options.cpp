#include "effects/cli/palette_options.h"

#include "effects/cli/option_values.h"

namespace fx_cli {

PaletteOptions read_palette_options(const MemberOptions& given, std::string_view member) {
  PaletteOptions options{read_int32("--op", given.required("--op", member)), 1};
  if (const auto amount = given.value("--amount")) options.amount = read_int16("--amount", *amount);
  return options;
}

}  // namespace fx_cli
