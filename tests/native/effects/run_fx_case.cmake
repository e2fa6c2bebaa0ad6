# One run of vortelo-fx as a user would make it, checked from outside:
#   cmake -DFX=<program> [-DEMULATOR=<runner;args>] -DOUTPUT=<file> [-DEXPECTED=<file>]
#         -DARGS=<arguments, ;-separated> -P run_fx_case.cmake
# With EXPECTED the run must succeed and write exactly that file; without it the run
# must fail with one line of output and leave neither OUTPUT nor a temporary file
# (OUTPUT.<random>.partial) behind.
# Both streams are read together: the Wine runner passes stderr on through stdout.
file(GLOB stale "${OUTPUT}.*.partial")
file(REMOVE "${OUTPUT}" ${stale})
execute_process(COMMAND ${EMULATOR} "${FX}" ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE errors ERROR_VARIABLE errors)
string(REGEX REPLACE "\r?\n$" "" message "${errors}")

if(DEFINED EXPECTED)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "expected success, got exit code ${code}: ${message}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}" "${EXPECTED}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "expected ${OUTPUT} to equal ${EXPECTED}, it does not")
  endif()
  file(REMOVE "${OUTPUT}")
else()
  if(code EQUAL 0)
    message(FATAL_ERROR "expected a failure, got exit code 0")
  endif()
  if(message STREQUAL "" OR message MATCHES "\n")
    message(FATAL_ERROR "expected one line of error, got: '${errors}'")
  endif()
  file(GLOB partial "${OUTPUT}.*.partial")
  if(EXISTS "${OUTPUT}" OR partial)
    message(FATAL_ERROR "expected no output file after a failure, found one")
  endif()
  message(STATUS "failed as expected (exit code ${code}): ${message}")
endif()
