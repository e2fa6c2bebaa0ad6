/*
 * Reads the operation code, which must be given, and then the amount, which falls back to 1.
 */
#include "effects/cli/palette_options.h"

#include "effects/cli/option_values.h"

namespace fx_cli {

PaletteOptions read_palette_options(const MemberOptions& given, std::string_view member) {
  const std::int32_t op = read_int32("--op", given.required("--op", member));
  return {op, given.read_or("--amount", read_int16, 1)};
}

}  // namespace fx_cli
