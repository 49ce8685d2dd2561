# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The window font travels inside the program, so the game looks the same on every machine and
# needs no font package: a cut of Ume P Gothic C4 (whose widths are those the window's fixed
# boxes were drawn around) holding every character the game can show, renamed so that no
# installed Ume font of another version takes its place.
#
# zolvenda_embed_window_font(TARGET) gives TARGET the cut as the resource
# ":/fonts/zolvenda-pgothic.ttf"; vcl::RegisterFontSubstitutes() registers it at start-up.

set(ZOLVENDA_FONT_SOURCE /usr/share/fonts/truetype/horai-umefont/ume-pgc4.ttf
    CACHE FILEPATH "Ume P Gothic C4 (Debian: fonts-horai-umefont), the window font's source")
set(ZOLVENDA_WINDOW_FONT_FAMILY "ZOLVENDA P Gothic")
if(NOT EXISTS "${ZOLVENDA_FONT_SOURCE}")
    message(FATAL_ERROR "The window font is cut from Ume P Gothic C4, not found at "
        "${ZOLVENDA_FONT_SOURCE}: install fonts-horai-umefont, or pass "
        "-DZOLVENDA_FONT_SOURCE=<path to ume-pgc4.ttf>.")
endif()

# Debian's python3-fonttools serves Debian's own interpreter, which comes before PATH here.
find_program(ZOLVENDA_FONTTOOLS_PYTHON NAMES python3 python HINTS /usr/bin
    DOC "A Python that has fontTools, to cut the window font")
execute_process(COMMAND "${ZOLVENDA_FONTTOOLS_PYTHON}" -c "import fontTools.subset"
    RESULT_VARIABLE fonttools_missing OUTPUT_QUIET ERROR_QUIET)
if(NOT ZOLVENDA_FONTTOOLS_PYTHON OR fonttools_missing)
    message(FATAL_ERROR "Cutting the window font needs Python with fontTools: install "
        "python3-fonttools (or pip install fonttools), or pass "
        "-DZOLVENDA_FONTTOOLS_PYTHON=<python>.")
endif()

# The licence travels beside the font in the sources; it must stay the font's own.
set(font_licence ${PROJECT_SOURCE_DIR}/resources/fonts/ume-pgc4-copyright.txt)
set(debian_licence /usr/share/doc/fonts-horai-umefont/copyright)
if(EXISTS ${debian_licence})
    file(SHA256 ${debian_licence} debian_licence_hash)
    file(SHA256 ${font_licence} font_licence_hash)
    if(NOT debian_licence_hash STREQUAL font_licence_hash)
        message(WARNING "${debian_licence} differs from ${font_licence}: the font package "
            "changed its licence text; copy it over.")
    endif()
endif()

# Every character the game can show is written somewhere in its sources.
file(GLOB_RECURSE shown_text_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.ui ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
set(ZOLVENDA_WINDOW_FONT ${PROJECT_BINARY_DIR}/fonts/zolvenda-pgothic.ttf)
add_custom_command(OUTPUT ${ZOLVENDA_WINDOW_FONT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/fonts
    COMMAND ${ZOLVENDA_FONTTOOLS_PYTHON} ${PROJECT_SOURCE_DIR}/tools/cut_window_font.py
        ${ZOLVENDA_FONT_SOURCE} ${ZOLVENDA_WINDOW_FONT} ${ZOLVENDA_WINDOW_FONT_FAMILY}
        ${shown_text_sources}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/cut_window_font.py ${ZOLVENDA_FONT_SOURCE}
        ${shown_text_sources}
    COMMENT "Cutting the window font out of ${ZOLVENDA_FONT_SOURCE}"
    VERBATIM)
add_custom_target(zolvenda_window_font DEPENDS ${ZOLVENDA_WINDOW_FONT})

# Stored uncompressed: the font is registered straight from the program's memory. For a static
# library the resource is compiled by targets of its own, and each must wait for the cut too:
# Makefiles know the generated file only in the folder whose rule makes it.
function(zolvenda_embed_window_font target)
    qt_add_resources(${target} window_font
        PREFIX /fonts
        BASE ${PROJECT_BINARY_DIR}/fonts
        FILES ${ZOLVENDA_WINDOW_FONT}
        OPTIONS --no-compress
        OUTPUT_TARGETS resource_targets)
    foreach(compiling ${target} ${resource_targets})
        add_dependencies(${compiling} zolvenda_window_font)
    endforeach()
endfunction()
