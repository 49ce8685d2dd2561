# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The floor program's window: the game's main window description turned into Qt's own classes
# (plain_ui.py), then compiled by uic. zolvenda_floor_window(TARGET) gives TARGET the compiled
# window, ui_floor_window.h.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
set(ZOLVENDA_PLAIN_UI ${CMAKE_CURRENT_LIST_DIR}/plain_ui.py)

function(zolvenda_floor_window target)
    set(plain_ui ${CMAKE_CURRENT_BINARY_DIR}/floor_window.ui)
    add_custom_command(OUTPUT ${plain_ui}
        COMMAND Python3::Interpreter ${ZOLVENDA_PLAIN_UI} ${ZOLVENDA_MAIN_UI} ${plain_ui}
        DEPENDS ${ZOLVENDA_PLAIN_UI} ${ZOLVENDA_MAIN_UI}
        COMMENT "Turning main.ui into the floor's plain Qt window"
        VERBATIM)
    qt_wrap_ui(compiled_window ${plain_ui})
    target_sources(${target} PRIVATE ${compiled_window})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
