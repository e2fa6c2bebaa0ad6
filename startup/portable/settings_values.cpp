#include "startup/portable/settings_values.h"

#include <cmath>

#include "runtime/portable/conversions.h"

namespace startup {

std::int16_t setting_from_text(std::string_view stored, std::int16_t fallback) {
  if (stored.empty()) return fallback;
  return runtime::to_int16(std::floor(runtime::parse_number(stored)));
}

}  // namespace startup
