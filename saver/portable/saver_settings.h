#pragma once
// The settings a saver run reads, given to the window when it is created.
#include <cstdint>

namespace saver {

struct SaverSettings {
  std::int16_t RotationSpeed = 0;  // degrees per frame
  std::int16_t RotationCount = 0;  // full turns before the disks move
  bool AntiAliasOn = false;        // bilinear sampling
};

}  // namespace saver
