# Cross-builds x86-64 Windows executables with MinGW-w64.
set(mingw_triple x86_64-w64-mingw32)
set(mingw_processor AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
