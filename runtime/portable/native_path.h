#pragma once
// A file name as the system takes it (wide on Windows, bytes elsewhere), without the
// standard library's path operations, which would pull dozens of system imports into
// the Win32 programs.
#include <filesystem>

namespace runtime {

using NativePath = std::filesystem::path::string_type;

}  // namespace runtime
