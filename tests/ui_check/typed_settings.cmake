# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The game's window descriptions set every VCL setting through a compiled setter. A description
# saved by a Designer that does not know the controls' classes stores such settings as dynamic
# properties (stdset="0"), which uic sets by name at run time, where a misspelt value goes
# unnoticed. usage: cmake -DFILES="a.ui;b.ui" -P typed_settings.cmake
foreach(file IN LISTS FILES)
    file(READ ${file} text)
    string(REGEX MATCHALL "<property name=\"[A-Za-z]+\" stdset=\"0\"" dynamic "${text}")
    if(dynamic)
        message(SEND_ERROR "${file}: set by name at run time: ${dynamic}")
    endif()
endforeach()
