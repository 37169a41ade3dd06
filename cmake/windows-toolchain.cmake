# Cross-building the Windows programs with Debian's mingw-w64. The -posix
# compilers: the win32 thread model has no std::thread or std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PARLOMAT_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PARLOMAT_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PARLOMAT_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${PARLOMAT_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PARLOMAT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Self-contained programs: they import only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# ctest and the test discovery run the programs through wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
