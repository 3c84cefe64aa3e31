# Cross-builds for 64-bit Windows with Debian's mingw-w64 compiler (g++-mingw-w64-x86-64-posix: the
# POSIX thread model, which std::thread and std::mutex need). Only the plain-C++ libraries and the
# command-line tools can be built this way (-DDSP_PLAIN_ONLY=ON): Debian has no Qt for Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The C++ and thread runtimes are linked in, so a program runs without any of the compiler's DLLs
# beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
