# Cross build for 64-bit Windows with Debian's MinGW-w64, the flavour with
# POSIX threads (std::thread and std::mutex need them). Its long double is the
# x87 80-bit type, as on Linux, so the amounts come out to the same cent.
#   cmake --preset windows    (or -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WW_MINGW_ZIEL x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${WW_MINGW_ZIEL}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WW_MINGW_ZIEL}-g++-posix)
set(CMAKE_RC_COMPILER ${WW_MINGW_ZIEL}-windres)

# Headers and libraries from the MinGW tree only, build tools from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${WW_MINGW_ZIEL})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and winpthread linked in, so that an .exe runs under
# Wine or on a bare Windows without any MinGW DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests and other target programs that the build runs go through Wine.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(WW_WINE NAMES wine)
  if(WW_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${WW_WINE})
  endif()
endif()
