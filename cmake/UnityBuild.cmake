# Batched compiling: the set-up scripts compile each library's sources a
# dozen to a file, which parses the headers they share once a batch rather
# than once a source (about a third of the time from nothing). A
# developer's own build compiles them one by one unless asked, so that a
# change recompiles one file, and that build also catches a source that
# leans on its neighbours' includes.
option(TALLYMOOR_UNITY_BUILD "Compile each library's sources in batches" OFF)

# Sources that define file-local names which other sources define too, or
# (the metafile player) keep a file-local type inside a class of a header,
# which the compiler accepts only in a file compiled on its own.
set(TALLYMOOR_UNITY_SKIP_PATTERN
    "(optionfields|panelcontrols|singleinstance|presetbar|wmfplayer)\\.cpp$")

function(tallymoor_unity target)
  if(NOT TALLYMOOR_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "${TALLYMOOR_UNITY_SKIP_PATTERN}")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
