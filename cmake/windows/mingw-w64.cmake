# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Compiling for 64-bit Windows on Debian with mingw-w64 (g++-mingw-w64-x86-64-posix). The posix
# flavour, because Qt's threads are std::thread and the win32 flavour has none. Used alone for
# building Qt itself (scripts/qt-windows), and under toolchain.cmake for the game.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(ZOLVENDA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZOLVENDA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZOLVENDA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZOLVENDA_MINGW_TRIPLE}-windres)

# Headers, libraries and packages come from the Windows side; programs (moc, uic, rcc, Python)
# are the build machine's own.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZOLVENDA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt for Windows runs its build tools from the build machine's Qt: Debian's, whose CMake files
# lie in the multiarch folder.
set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, whose moc, uic and rcc run")
if(NOT QT_HOST_PATH_CMAKE_DIR)
    file(GLOB host_info /usr/lib/*/cmake/Qt6HostInfo)
    if(NOT host_info)
        message(FATAL_ERROR "The build machine's Qt is missing: install qt6-base-dev")
    endif()
    list(GET host_info 0 host_info)
    get_filename_component(host_cmake_dir "${host_info}" DIRECTORY)
    set(QT_HOST_PATH_CMAKE_DIR "${host_cmake_dir}" CACHE PATH "The build machine's Qt's CMake files")
endif()
