# Compiles one translation unit that includes <windows.h> first and then
# every header of the logic and the platform interface, so that no name of
# ours collides with a macro of the Windows headers. Run with cmake -P:
#   -DCXX=<a MinGW-w64 C++ compiler> -DSOURCE_DIR=<project>/src -DWORK=<scratch folder>
file(GLOB headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/logic/*/*.h)
set(text "#include <windows.h>\n")
foreach(header ${headers})
  string(APPEND text "#include \"${header}\"\n")
endforeach()
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/after_windows_h.cc "${text}")
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I${SOURCE_DIR}
                        ${WORK}/after_windows_h.cc
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the logic's headers do not compile after <windows.h>")
endif()
