# Fails when a file of a layer includes a header of a layer it may not use,
# or a system header for files outside the file-system seam. Run with cmake -P:
#   -DLAYER=name -DFILES=<file listing the layer's sources, one a line>
#   -DALLOWED=<comma-separated folders under src/ or src/logic/ it may include>
#   -DSTAMP=<file written when all is well>
file(STRINGS "${FILES}" files)
string(REPLACE "," ";" allowed "${ALLOWED}")
set(problems "")
foreach(file ${files})
  file(STRINGS "${file}" includes REGEX "^#include ")
  get_filename_component(name "${file}" NAME)
  foreach(line ${includes})
    if(line MATCHES "^#include \"logic/([^/]+)/")
      set(folder "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^#include \"([^/\"]+)/")
      set(folder "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^#include <(unistd|dirent|fcntl|pwd|strings|sys/[a-z]+)\\.h>"
           AND NOT name MATCHES "^file_system_")
      string(APPEND problems "\n  ${file}: ${line} (only the file-system seam uses the system's file calls)")
      continue()
    else()
      continue()
    endif()
    list(FIND allowed "${folder}" at)
    if(at EQUAL -1)
      string(APPEND problems "\n  ${file}: ${line} (layer ${LAYER} may use only: ${ALLOWED})")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Wrong-way includes:${problems}")
endif()
file(WRITE "${STAMP}" "")
