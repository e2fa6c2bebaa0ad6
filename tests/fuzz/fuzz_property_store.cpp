// The property store's text from anywhere: it reads without failing, and what it read
// writes as text that reads back to the same controls and entries.
#include <cstdlib>
#include <string>

#include "runtime/portable/property_store.h"
#include "tests/fuzz/fuzz_family.h"

namespace effects_fuzz {

namespace {

void fuzz_property_store(FuzzedDataProvider& data) {
  const std::string text = data.ConsumeRemainingBytesAsString();
  const runtime::FormProperties read = runtime::parse_form_properties(text);
  const runtime::FormProperties again = runtime::parse_form_properties(runtime::form_properties_text(read));
  for (const auto& [name, bag] : read.controls()) {
    if (again.find(name).entries() != bag.entries()) {
      std::fprintf(stderr, "effects_fuzz: the property store's control \"%s\" does not read back\n", name.c_str());
      std::abort();
    }
  }
}

}  // namespace

// Listed in fuzz_families.cpp.
extern const FuzzFamily property_store_family{"property_store", fuzz_property_store, std::nullopt};

}  // namespace effects_fuzz
