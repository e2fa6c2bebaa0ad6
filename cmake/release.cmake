# The release's identity, set in one place: the version is the project's (top CMakeLists.txt),
# the credit line's designer and the dialog's web address are cache variables:
#   cmake --preset win32 -DVORTELO_DESIGNER="Your Name" -DVORTELO_HOME_PAGE=https://example.net/
# They reach the programs through one generated header, which the resource scripts read too,
# and the manifests made from resources/vortelo.manifest.in and the workbench's.
set(VORTELO_DESIGNER "Vortelo project" CACHE STRING "the name after \"Designed by\" in the settings dialog")
set(VORTELO_HOME_PAGE "https://vortelo.example.org/" CACHE STRING
    "the web address the settings dialog shows and opens")

# Both become C string literals, and the address is handed to the shell's "open" verb: a quote,
# a backslash or a line break would break the literal, and anything but a web address could
# start a program.
if(VORTELO_DESIGNER STREQUAL "" OR VORTELO_DESIGNER MATCHES "[\"\\\\\n\r\t]")
  message(FATAL_ERROR "VORTELO_DESIGNER must be a non-empty name without quotes, backslashes or "
                      "line breaks; it is \"${VORTELO_DESIGNER}\"")
endif()
if(NOT VORTELO_HOME_PAGE MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]*)?$")
  message(FATAL_ERROR "VORTELO_HOME_PAGE must be an http or https address without blanks, quotes or "
                      "backslashes; it is \"${VORTELO_HOME_PAGE}\"")
endif()

if(NOT PROJECT_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "the project version must read major.minor.patch; it is ${PROJECT_VERSION}")
endif()

set(VORTELO_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/release_info.h.in ${VORTELO_GENERATED_DIR}/release_info.h @ONLY)
# The programs' manifests name their version too; the resource scripts find them on the
# include path.
configure_file(${PROJECT_SOURCE_DIR}/resources/vortelo.manifest.in ${VORTELO_GENERATED_DIR}/vortelo.manifest @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/effects/workbench/vortelo_fx.manifest.in
               ${VORTELO_GENERATED_DIR}/vortelo_fx.manifest @ONLY)
# make dist names the archive after this.
file(WRITE ${PROJECT_BINARY_DIR}/release_version.txt "${PROJECT_VERSION}\n")
include_directories(${VORTELO_GENERATED_DIR})
