# vortelo_add_resources(NAME SCRIPT FILE...)
# An interface library that puts resources/SCRIPT into every program that links it. The
# script is compiled once, here, where its dependence on the FILEs it embeds is known
# (source properties hold only in the folder that sets them), so a changed file rebuilds
# it for every program.
function(vortelo_add_resources name script)
  set(folder ${PROJECT_SOURCE_DIR}/resources)
  list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE embedded)
  add_library(${name}_script OBJECT ${folder}/${script})
  set_source_files_properties(${folder}/${script} PROPERTIES OBJECT_DEPENDS "${embedded}")
  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_script>)
endfunction()
