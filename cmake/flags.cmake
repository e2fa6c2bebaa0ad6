# Compiler settings shared by every target.
#
# Numerical contract: the pixel code must compute the same bits natively, in the
# 32-bit and in the 64-bit Windows build. Hence no fast-math, no contraction into
# fused multiply-add, SSE maths instead of x87 on 32-bit x86, and -fno-math-errno so
# that lrint/nearbyint are inlined (same results, much faster).
add_compile_options(-Wall -Wextra -ffp-contract=off -fno-math-errno)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "i686")
  add_compile_options(-msse2 -mfpmath=sse)
endif()

if(WIN32)
  enable_language(RC)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  # One file to copy: no MinGW runtime DLLs beside the executable.
  add_link_options(-static -static-libgcc -static-libstdc++ -s)
  # The same source makes the same program files wherever it is checked out: file names
  # that reach the binaries (assertion messages, __FILE__) are relative to the source, and
  # the linker writes no link time into the PE header.
  add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
