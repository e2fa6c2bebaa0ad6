#pragma once
// The bytes of an RCDATA resource of a module; they live as long as the module. A form's
// stored properties are such a resource too (property_store.h gives the text format).
#include <windows.h>

#include <cstddef>
#include <span>
#include <stdexcept>

#include "runtime/portable/property_store.h"

namespace runtime {

struct ResourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws ResourceError when the module has no such resource.
std::span<const std::byte> resource_bytes(HMODULE module, const wchar_t* name);

// The stored properties of a form kept as the RCDATA resource `name`.
FormProperties form_properties_resource(HMODULE module, const wchar_t* name);

}  // namespace runtime
