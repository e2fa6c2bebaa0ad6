#pragma once
// What the processor can run, detected once. cpu_features.cpp is built without SIMD
// flags, so detection itself runs anywhere.
namespace effects {

struct CpuFeatures {
  bool sse2 = false;
  bool avx2 = false;  // only when the system also saves the 256-bit registers
};

const CpuFeatures& cpu_features();

}  // namespace effects
