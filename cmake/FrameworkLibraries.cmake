# The program's own libraries (auxiliary/, quiz/, app/) are written against the
# framework alone. A build makes them once for each version of the framework
# it has: against the model (no suffix: wordloom_quiz, for the headless and
# Qt hosts) and, in the Windows build, against Win32 (suffix _win32:
# wordloom_quiz_win32, for WLOOM.EXE).
set(WORDLOOM_FRAMEWORK_VERSIONS model)
if(WIN32)
  list(APPEND WORDLOOM_FRAMEWORK_VERSIONS win32)
endif()

# wordloom_framework_library(<name> STATIC|OBJECT SOURCES <files...> [USES <names...>])
# makes wordloom_<name><suffix> for every version, linked to the database,
# that version's framework (wordloom_platform<suffix>) and the libraries
# named in USES of the same version. The model version also takes the
# resources as data; the Win32 version gets them compiled into the program.
function(wordloom_framework_library name kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES")
  foreach(version IN LISTS WORDLOOM_FRAMEWORK_VERSIONS)
    set(suffix "")
    if(NOT version STREQUAL "model")
      set(suffix _${version})
    endif()
    set(target wordloom_${name}${suffix})
    add_library(${target} ${kind} ${arg_SOURCES})
    set(links wordloom_database wordloom_platform${suffix} wordloom_resource_headers)
    foreach(used IN LISTS arg_USES)
      list(PREPEND links wordloom_${used}${suffix})
    endforeach()
    if(suffix STREQUAL "")
      list(APPEND links wordloom_resources)
    endif()
    target_link_libraries(${target} PUBLIC ${links})
  endforeach()
endfunction()
