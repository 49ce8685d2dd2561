# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The game for Windows, cross-compiled on Debian (the preset "windows"): mingw-w64, and the Qt for
# Windows that scripts/qt-windows built into the user's cache folder, found by asking the script
# where it lies, so that nobody types its path.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

if(NOT ZOLVENDA_WINDOWS_QT)
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../../scripts/qt-windows --prefix
        OUTPUT_VARIABLE qt_prefix OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE not_built)
    if(not_built)
        message(FATAL_ERROR "Qt for Windows is not built yet: run scripts/qt-windows first")
    endif()
    set(ZOLVENDA_WINDOWS_QT ${qt_prefix} CACHE PATH "Qt for Windows (scripts/qt-windows)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${ZOLVENDA_WINDOWS_QT})
list(APPEND CMAKE_PREFIX_PATH ${ZOLVENDA_WINDOWS_QT})
# The compiler checks run this file again, in projects of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZOLVENDA_WINDOWS_QT)
