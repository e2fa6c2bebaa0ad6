# vortelo_add_resources(NAME SCRIPT FILE...)
# An interface library that puts resources/SCRIPT into every program that links it. The
# script embeds the FILEs of resources/, so a changed file must rebuild it.
function(vortelo_add_resources name script)
  set(folder ${PROJECT_SOURCE_DIR}/resources)
  list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE embedded)
  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE ${folder}/${script})
  set_source_files_properties(${folder}/${script} PROPERTIES OBJECT_DEPENDS "${embedded}")
endfunction()
