#pragma once
// Entry points of SIMD kernels may be reached from callbacks whose stack is only 4-byte
// aligned on 32-bit Windows; SIMD code there must realign it. Every kernel a table hands
// out is marked EFFECTS_SIMD_ENTRY.
#if defined(__i386__)
#define EFFECTS_SIMD_ENTRY __attribute__((force_align_arg_pointer))
#else
#define EFFECTS_SIMD_ENTRY
#endif
