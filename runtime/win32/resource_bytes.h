#pragma once
// The bytes of an RCDATA resource of a module; they live as long as the module.
#include <windows.h>

#include <cstddef>
#include <span>
#include <stdexcept>

namespace runtime {

struct ResourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws ResourceError when the module has no such resource.
std::span<const std::byte> resource_bytes(HMODULE module, const wchar_t* name);

}  // namespace runtime
