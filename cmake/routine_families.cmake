# The picture-effects engine's routine families: each in its own folder
# effects/portable/routines/<family>/, with a portable pass built everywhere and fast
# paths for the instruction sets this build holds.
#
# Fast paths on x86: MMX and SSE2 are in both x86 builds (the 32-bit one's palette
# routine works with MMX as the shipped one did); AVX2 sits in its own files, the only
# ones compiled with -mavx2, and is chosen at run time. The 64-bit Windows build keeps
# to SSE widths: its 16-byte stack alignment cannot hold 32-byte spills (GCC bug 54412).
# SSE2 needs no flag of its own: the 64-bit processors have it, and flags.cmake turns it
# on for the whole 32-bit build. A fast-path file gets its set's flag and nothing else.
set(vortelo_routine_sets)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
  set(vortelo_routine_sets MMX SSE2)
  if(NOT (WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8))
    list(APPEND vortelo_routine_sets AVX2)
  endif()
endif()
set(vortelo_routine_flags_MMX -mmmx)
set(vortelo_routine_flags_SSE2)
set(vortelo_routine_flags_AVX2 -mavx2)

# vortelo_add_routine_family(TARGET FAMILY PORTABLE files... [MMX files...] [SSE2 files...] [AVX2 files...])
# Adds the family's files, named within routines/FAMILY/, to TARGET: the portable ones
# always, each set's fast paths when this build holds that set, compiled with its flag.
function(vortelo_add_routine_family target family)
  cmake_parse_arguments(PARSE_ARGV 2 FAMILY "" "" "PORTABLE;MMX;SSE2;AVX2")
  if(FAMILY_UNPARSED_ARGUMENTS OR NOT FAMILY_PORTABLE)
    message(FATAL_ERROR "vortelo_add_routine_family(${family}): PORTABLE files, then MMX, SSE2 or AVX2 files")
  endif()
  list(TRANSFORM FAMILY_PORTABLE PREPEND routines/${family}/)
  target_sources(${target} PRIVATE ${FAMILY_PORTABLE})
  foreach(set IN LISTS vortelo_routine_sets)
    if(FAMILY_${set})
      list(TRANSFORM FAMILY_${set} PREPEND routines/${family}/ OUTPUT_VARIABLE fast_paths)
      target_sources(${target} PRIVATE ${fast_paths})
      if(vortelo_routine_flags_${set})
        set_source_files_properties(${fast_paths} PROPERTIES COMPILE_OPTIONS "${vortelo_routine_flags_${set}}")
      endif()
    endif()
  endforeach()
endfunction()

# vortelo_define_routine_sets(TARGET)
# VORTELO_EFFECTS_<set>=1 for every set this build holds, public so that the fast-path
# tests know which sets to expect.
function(vortelo_define_routine_sets target)
  foreach(set IN LISTS vortelo_routine_sets)
    target_compile_definitions(${target} PUBLIC VORTELO_EFFECTS_${set}=1)
  endforeach()
endfunction()
