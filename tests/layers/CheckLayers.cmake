# The layers of the game's code: a core file (any file of src/ outside a qt/
# folder) may include its own folder and the folders below it, never one
# above it, never a window (a qt/ folder), never the tools. The windows and
# the whole-game flows (flow/) may include any folder of the game; the
# angler's logbook (logbook/) sits above the flows and nothing below includes it.
#
#   cmake -DSOURCE_DIR=<checkout> -P CheckLayers.cmake
#
# Lists every include that breaks the order and fails; prints what it
# checked when none does.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<checkout> -P CheckLayers.cmake")
endif()

# Lowest first.
set(layers shell lake tournament boat fishing flow logbook)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
list(SORT sources)
# Every header of the project by its bare name, to catch one included without its folder.
file(GLOB_RECURSE project_headers ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tools/*.h)
set(header_names "")
foreach(h IN LISTS project_headers)
  get_filename_component(n ${h} NAME)
  list(APPEND header_names ${n})
endforeach()

set(problems "")
set(checked_files 0)
set(checked_includes 0)
foreach(f IN LISTS sources)
  if(f MATCHES "(^|/)qt/")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" folder "${f}")
  list(FIND layers "${folder}" rank)
  if(rank EQUAL -1)
    continue()  # the installer and the data are no layers of the game
  endif()
  get_filename_component(own_dir ${SOURCE_DIR}/src/${f} DIRECTORY)
  math(EXPR checked_files "${checked_files} + 1")
  file(STRINGS ${SOURCE_DIR}/src/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    if(inc MATCHES "^([^/]+)/")
      set(first "${CMAKE_MATCH_1}")
      if(EXISTS ${SOURCE_DIR}/src/${inc})
        math(EXPR checked_includes "${checked_includes} + 1")
        list(FIND layers "${first}" target_rank)
        if(inc MATCHES "(^|/)qt/")
          list(APPEND problems "src/${f} includes the window ${inc}")
        elseif(target_rank EQUAL -1)
          list(APPEND problems "src/${f} includes ${inc}, outside the game's layers")
        elseif(target_rank GREATER rank)
          list(APPEND problems "src/${f} includes ${inc}: ${first}/ lies above ${folder}/")
        endif()
      elseif(EXISTS ${SOURCE_DIR}/tools/${inc} OR EXISTS ${SOURCE_DIR}/${inc})
        list(APPEND problems "src/${f} includes ${inc}, which is not part of the game's code")
      endif()
    else()
      # A bare name: only a header of the file's own folder, included the way
      # the compiler finds it first.
      list(FIND header_names "${inc}" known)
      if(NOT known EQUAL -1 AND NOT EXISTS ${own_dir}/${inc})
        list(APPEND problems "src/${f} includes ${inc} without its folder")
      endif()
    endif()
  endforeach()
endforeach()

string(REPLACE ";" " < " order "${layers}")
if(problems)
  list(LENGTH problems count)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "${count} include(s) against the layers ${order}:\n  ${text}")
endif()
message(STATUS "layers ${order}: ${checked_includes} includes of ${checked_files} core files keep the order")
