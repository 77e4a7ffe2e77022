# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (posix threads, which
# std::thread and std::mutex need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LAB_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${LAB_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LAB_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LAB_MINGW_TRIPLET}-windres)

# The sysroot, after the roots given on the command line (the cross-built Qt's folder).
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${LAB_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
