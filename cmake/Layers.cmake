# Which folder may include which. Every library includes the others as
# "folder/header.h" from the repository root; this table says which of those
# includes go with the direction of the layers, and every build checks the
# sources against it before compiling, failing on an include against it.
#
# A file belongs to the longest folder of the table its path starts with.
# Each folder may include its own files and those of the folders listed.
# text/ depends on nothing of ours, and every other folder may use it.
cmake_policy(VERSION 3.25)
set(WORDLOOM_LAYERS
  "text:"
  "database:text"
  "platform/framework:text"
  "platform/model:platform/framework text"
  "platform/headless:platform/model platform/framework text"
  "platform/qt:platform/model platform/framework text"
  "platform/win32:platform/framework text"
  "resources:platform/framework"
  "resources/generator:resources platform/framework"
  "auxiliary:platform/framework resources database text"
  "quiz:auxiliary platform/framework resources database text"
  "app:quiz auxiliary platform/framework resources database text"
)
# The one exception: the fence where the framework takes the system's types
# and constants, from the model or from Win32 (file: the headers it may include).
set(WORDLOOM_LAYER_FENCE
  "platform/framework/Types.h:platform/model/ModelTypes.h platform/win32/SystemTypes.h"
  "platform/framework/Constants.h:platform/model/ModelConstants.h"
)

# The window systems' own folders. Elsewhere Qt is not included at all, and
# a system's own header (<windows.h>, <unistd.h>, <sys/stat.h>: any header
# named .h) only in a file written for that system, X_posix.cpp or X_win.cpp.
set(WORDLOOM_QT_FOLDER "platform/qt")
set(WORDLOOM_SYSTEM_FOLDERS "platform/qt" "platform/win32")

# The folder of the table that a path in the repository belongs to, or "".
function(wordloom_layer_of path out)
  set(best "")
  foreach(entry IN LISTS WORDLOOM_LAYERS)
    string(REGEX REPLACE ":.*" "" folder "${entry}")
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if(path MATCHES "^${folder}/" AND length GREATER best_length)
      set(best "${folder}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The sources of the folders in the table, as absolute paths.
function(wordloom_layered_sources root out)
  set(globs "")
  foreach(entry IN LISTS WORDLOOM_LAYERS)
    string(REGEX REPLACE ":.*" "" folder "${entry}")
    list(APPEND globs "${root}/${folder}/*.h" "${root}/${folder}/*.h.in" "${root}/${folder}/*.cpp")
  endforeach()
  if(CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE sources ${globs})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The names listed after "key:" in the entry of the table for `key`, as a list.
function(wordloom_table_value table key out)
  set(value "")
  string(LENGTH "${key}:" skip)
  foreach(entry IN LISTS ${table})
    string(FIND "${entry}" "${key}:" at)
    if(at EQUAL 0)
      string(SUBSTRING "${entry}" ${skip} -1 listed)
      string(REPLACE " " ";" value "${listed}")
    endif()
  endforeach()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(wordloom_check_layers root)
  set(violations "")
  wordloom_layered_sources("${root}" sources)
  foreach(path IN LISTS sources)
    file(RELATIVE_PATH file "${root}" "${path}")
    wordloom_layer_of("${file}" layer)
    if(layer STREQUAL "")
      continue()
    endif()
    wordloom_table_value(WORDLOOM_LAYERS "${layer}" allowed)
    list(APPEND allowed "${layer}")
    wordloom_table_value(WORDLOOM_LAYER_FENCE "${file}" fenced)
    file(STRINGS "${root}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      if(NOT included MATCHES "/" OR included IN_LIST fenced)
        continue()
      endif()
      wordloom_layer_of("${included}" target)
      if(target STREQUAL "" OR target IN_LIST allowed)
        continue()
      endif()
      string(APPEND violations "\n  ${file} includes \"${included}\" (${layer}/ may not use ${target}/)")
    endforeach()
    if(NOT layer IN_LIST WORDLOOM_SYSTEM_FOLDERS)
      file(STRINGS "${root}/${file}" system_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
      foreach(line IN LISTS system_includes)
        string(REGEX REPLACE "^[^<]*<([^>]*)>.*$" "\\1" included "${line}")
        if(included MATCHES "^Q")
          string(APPEND violations "\n  ${file} includes <${included}> (Qt belongs to ${WORDLOOM_QT_FOLDER}/)")
        elseif(included MATCHES "\\.h$" AND NOT file MATCHES "_(posix|win)\\.cpp$")
          string(APPEND violations
                 "\n  ${file} includes <${included}> (a system's header belongs in an X_posix.cpp or X_win.cpp file)")
        endif()
      endforeach()
    endif()
  endforeach()
  if(violations)
    message(FATAL_ERROR "Includes against the direction of the layers:${violations}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  # Run by the build: cmake -DROOT=<repository> -DSTAMP=<file> -P Layers.cmake
  wordloom_check_layers("${ROOT}")
  file(TOUCH "${STAMP}")
  return()
endif()

# The check runs whenever a source of the layered folders changes, and the
# targets of those folders wait for it (wordloom_wait_for_layers).
wordloom_layered_sources("${PROJECT_SOURCE_DIR}" layered_sources)
set(layers_stamp ${PROJECT_BINARY_DIR}/layers.checked)
add_custom_command(OUTPUT ${layers_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${layers_stamp} -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${layered_sources} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Checking the includes against the layers")
add_custom_target(wordloom_layers ALL DEPENDS ${layers_stamp})

# Makes every target defined so far, in this folder and below, wait for the
# check, so that building any of them alone checks the includes too. The top
# folder calls it once its libraries, and not yet the tests, are defined.
function(wordloom_wait_for_layers)
  set(folders "${PROJECT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      if(NOT target STREQUAL "wordloom_layers")
        add_dependencies(${target} wordloom_layers)
      endif()
    endforeach()
    get_property(below DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
  endwhile()
endfunction()
