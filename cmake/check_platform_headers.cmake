# Fails when a file of src/ other than a platform file (name_posix.cpp, name_windows.cpp) includes a
# POSIX or Windows header: everything else builds for every system. Run as a test:
#   cmake -DSOURCE_DIR=<src> -P check_platform_headers.cmake
cmake_minimum_required(VERSION 3.25)
# POSIX: the headers of the C library beyond standard C and C++, and the folders of system headers.
set(posix "unistd|fcntl|termios|pty|signal|grp|pwd|poll|dirent|dlfcn|netdb|pthread|spawn|syslog|utmp|libutil")
set(posix_folders "sys|netinet|arpa|net")
# Windows: <windows.h> and its kin (<winsock2.h>, <winioctl.h>, ...), and the C runtime's own headers.
set(windows "win[a-z0-9]*|ws2[a-z0-9]*|io|direct|process|conio|aclapi|accctrl|sddl|shlobj|shellapi|tchar")
set(platform_include "^[ \t]*#[ \t]*include[ \t]*<((${posix_folders})/[^>]+|(${posix}|${windows})\\.h)>")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(problems "")
foreach(source IN LISTS sources)
  if(source MATCHES "_(posix|windows)\\.cpp$")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "#[ \t]*include")
  foreach(line IN LISTS lines)
    string(TOLOWER "${line}" lowered)
    if(lowered MATCHES "${platform_include}")
      string(APPEND problems "src/${source}: ${line}\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Only name_posix.cpp and name_windows.cpp files, beside their portable name.h, may include "
                      "a system's own headers:\n${problems}")
endif()
message(STATUS "System headers appear only in the platform files (*_posix.cpp, *_windows.cpp)")
