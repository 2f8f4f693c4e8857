# Shared part of the MinGW-w64 toolchain files; set mingw_triple and
# mingw_processor, then include this file.
#
# The compilers are Debian's of the POSIX thread model ("-posix"): the win32
# model has no std::mutex, which GoogleTest needs.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${mingw_processor})

set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)

# Headers and libraries come from the MinGW-w64 tree only; programs such as
# the build tools are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Executables link the C++ runtime, libgcc and winpthread in, so they run on
# Windows without any DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
