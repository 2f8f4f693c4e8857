# Cross-builds 32-bit x86 Windows executables with MinGW-w64.
set(mingw_triple i686-w64-mingw32)
set(mingw_processor x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
