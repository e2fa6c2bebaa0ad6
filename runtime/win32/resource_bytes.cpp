/*
 * Finds an RCDATA resource and hands out a view of its bytes, which the form reader passes on as
 * text to parse_form_properties.
 */
#include "runtime/win32/resource_bytes.h"

namespace runtime {

std::span<const std::byte> resource_bytes(HMODULE module, const wchar_t* name) {
  const HRSRC found = FindResourceW(module, name, RT_RCDATA);
  const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  // A failure at any of the three steps arrives here as null.
  if (!data) throw ResourceError("no such resource");
  // The span points into the loaded module itself: nothing is copied and nothing is to be freed.
  return {static_cast<const std::byte*>(data), SizeofResource(module, found)};
}

FormProperties form_properties_resource(HMODULE module, const wchar_t* name) {
  const std::span<const std::byte> bytes = resource_bytes(module, name);
  return parse_form_properties({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace runtime
