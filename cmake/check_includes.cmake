# Fails when any source file of any target includes a header its place may
# not use. Run with cmake -P:
#   -DSOURCE_DIR=<the project> -DFILES=<file listing the sources, one a line,
#    relative to SOURCE_DIR> -DSTAMP=<file written when all is well>
#
# A file's place is its folder. The program's layers, bottom up:
#   base      logic/base, logic/text, logic/files
#   platform  platform
#   ui        logic/dialogs, logic/lists, logic/resources
#   library   logic/catalogue, logic/cipher, logic/sound, logic/settings, logic/names,
#             logic/map, logic/practice
#   program   logic/program
# A layer uses the layers below it (the library layer reports and shows
# nothing, so not ui). The back-ends (headless, desktop, win32, web) sit
# beside the program: they use every layer below it, never the program (the
# web back-end is built on the headless one);
# the tool uses base and library; a program's main
# file, the script driver (app), the top fuzz folder and the tests' own
# folders use everything. A test file may also use the test helpers
# (tests/), and the headless back-end as its stand-in for a real one when
# its layer is platform or above. System headers: SDL only in the desktop
# and headless back-ends and the tool, Qt only in the desktop back-end,
# the Windows API only in files named *_win32.cc, a Windows back-end or
# the Windows tests, and the system's file calls in the logic only in the
# file-system seam.
set(base base text files)
set(platform ${base} platform)
set(ui ${platform} dialogs lists resources)
set(library ${platform} catalogue cipher sound settings names map practice)
set(program ${ui} catalogue cipher sound settings names map practice program)
set(everything ${program} headless desktop win32 web tool app tests)

# The folders a file in `place` (src/logic/X, src/X, tests/...) may include;
# `layer` tells whether test files there may use the headless back-end.
function(allowed_for place out_folders out_low)
  set(low FALSE)
  if(place MATCHES "^src/logic/(base|text|files)$")
    set(folders ${base})
    set(low TRUE)
  elseif(place STREQUAL "src/platform")
    set(folders ${platform})
  elseif(place MATCHES "^src/logic/(dialogs|lists|resources)$")
    set(folders ${ui})
  elseif(place MATCHES "^src/logic/(catalogue|cipher|sound|settings|names|map|practice)$")
    set(folders ${library})
  elseif(place STREQUAL "src/logic/program")
    set(folders ${program})
  elseif(place MATCHES "^src/(headless|desktop|win32)$")
    set(folders ${ui} catalogue cipher sound settings names map ${CMAKE_MATCH_1})
  elseif(place STREQUAL "src/web")
    # Built on the headless back-end's controls.
    set(folders ${ui} catalogue cipher sound settings names map headless web)
  elseif(place STREQUAL "src/tool")
    set(folders ${library} resources tool)
  elseif(place STREQUAL "src/app" OR place STREQUAL "fuzz" OR place MATCHES "^tests")
    set(folders ${everything})
  else()
    set(folders UNKNOWN)
  endif()
  set(${out_folders} ${folders} PARENT_SCOPE)
  set(${out_low} ${low} PARENT_SCOPE)
endfunction()

file(STRINGS "${FILES}" files)
set(problems "")
foreach(file ${files})
  get_filename_component(place "${file}" DIRECTORY)
  get_filename_component(name "${file}" NAME)
  allowed_for("${place}" folders low)
  if(folders STREQUAL "UNKNOWN")
    string(APPEND problems "\n  ${file}: a folder the include rules do not know; add it to cmake/check_includes.cmake")
    continue()
  endif()
  set(is_test FALSE)
  if(name MATCHES "_test\\.cc$")
    set(is_test TRUE)
    list(APPEND folders tests)
    if(NOT low)
      list(APPEND folders headless)
    endif()
  endif()
  # A back-end's or the tool's own program file stands above everything.
  if(name STREQUAL "main.cc" OR name STREQUAL "tool_main.cc")
    set(folders ${everything})
  endif()
  set(windows_allowed FALSE)
  if(name MATCHES "_win32(_test)?\\.cc$" OR place MATCHES "^(src/win32|tests/windows)$")
    set(windows_allowed TRUE)
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]")
  foreach(line ${includes})
    set(folder "")
    if(line MATCHES "include[ \t]+\"logic/([^/\"]+)/")
      set(folder "${CMAKE_MATCH_1}")
    elseif(line MATCHES "include[ \t]+\"([^/\"]+)/")
      set(folder "${CMAKE_MATCH_1}")
    elseif(line MATCHES "include[ \t]+\"([^/\"]+)\"")
      # A header beside the file, or else a test helper found through tests/.
      if(EXISTS "${SOURCE_DIR}/${place}/${CMAKE_MATCH_1}")
        continue()
      endif()
      set(folder tests)
    elseif(line MATCHES "include[ \t]+<(SDL[^>]*)>")
      if(NOT place MATCHES "^(src/(desktop|headless|tool)|fuzz|tests.*)$")
        string(APPEND problems "\n  ${file}: ${line} (SDL belongs to the desktop and headless back-ends and the tool)")
      endif()
      continue()
    elseif(line MATCHES "include[ \t]+<(Q[A-Za-z]+)>")
      if(NOT place MATCHES "^(src/desktop|tests/desktop)$")
        string(APPEND problems "\n  ${file}: ${line} (Qt belongs to the desktop back-end)")
      endif()
      continue()
    elseif(line MATCHES "include[ \t]+<(windows|mmsystem|shellapi|shlobj|commctrl)\\.h>")
      if(NOT windows_allowed AND NOT place MATCHES "^tests")
        string(APPEND problems "\n  ${file}: ${line} (the Windows API only in *_win32.cc files and the Windows back-end)")
      endif()
      continue()
    elseif(line MATCHES "include[ \t]+<(unistd|dirent|fcntl|pwd|sys/[a-z]+)\\.h>")
      if(place MATCHES "^src/logic/" AND NOT is_test AND NOT name MATCHES "(^file_system_|_fuzz\\.cc$)")
        string(APPEND problems "\n  ${file}: ${line} (in the logic only the file-system seam uses the system's file calls)")
      endif()
      continue()
    else()
      continue()
    endif()
    list(FIND folders "${folder}" at)
    if(at EQUAL -1)
      string(REPLACE ";" " " may "${folders}")
      string(APPEND problems "\n  ${file}: ${line} (${place} may use only: ${may})")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Wrong-way includes:${problems}")
endif()
file(WRITE "${STAMP}" "")
