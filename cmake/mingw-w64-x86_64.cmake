# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's mingw-w64 compilers (the posix
# flavour: its C++ library has std::thread and std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VANTREL_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VANTREL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VANTREL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VANTREL_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VANTREL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt for Windows, built with these same compilers, is not in Debian: the
# windows are built when VANTREL_WINDOWS_QT (a CMake variable, or else the
# environment variable of that name) names the folder it is installed in.
# Qt's code generators (moc, rcc, uic) are the host's of the same version.
if(NOT VANTREL_WINDOWS_QT AND DEFINED ENV{VANTREL_WINDOWS_QT})
  set(VANTREL_WINDOWS_QT "$ENV{VANTREL_WINDOWS_QT}")
endif()
if(VANTREL_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH "${VANTREL_WINDOWS_QT}")
  set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt tools are")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake
      CACHE PATH "Where the host's Qt tools' CMake packages are")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTREL_WINDOWS_QT)

# Which C++ runtime a program carries (libstdc++, libgcc's unwinder and
# winpthread; the C library is the system's DLL either way):
# - a program without Qt links it statically, so that vantrelprog-cli and its
#   tests run as one file, with no compiler DLLs beside them;
# - a program with Qt links the shared runtime DLLs. Qt's DLLs were built
#   against them and need them beside the program whatever we choose, so a
#   static copy would only put a second libstdc++ and a second unwinder into
#   the process: two sets of std:: type information and exception tables, and
#   a std::function, std::string or exception that crosses between our code
#   and Qt's would meet a runtime other than the one that made it. With one
#   runtime there is nothing to keep apart, and the DLLs that go beside the
#   program are the ones Qt's own folder ships.
# Every Qt target passes QT_MAJOR_VERSION on to what links it, which tells the
# two kinds apart.
set(VANTREL_RUNTIME_LINK_OPTIONS "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:QT_MAJOR_VERSION>>>:-static>")
