# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The player's guide, in English and in Japanese, cut from the README's "How to play" section
# between its markers, so that the guide and the README cannot say different things.

# zolvenda_guide_part(TEXT FROM TO OUT): what TEXT holds between the markers FROM and TO.
function(zolvenda_guide_part text from to out)
    string(FIND "${text}" "<!-- player's guide: ${from} -->\n" begin)
    string(FIND "${text}" "<!-- player's guide: ${to} -->" end)
    if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
        message(FATAL_ERROR "README.md: no player's guide between the markers ${from} and ${to}")
    endif()
    string(LENGTH "<!-- player's guide: ${from} -->\n" marker)
    math(EXPR begin "${begin} + ${marker}")
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${text}" ${begin} ${length} part)
    string(STRIP "${part}" part)
    set(${out} "${part}" PARENT_SCOPE)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
zolvenda_guide_part("${readme}" English Japanese guide_en)
zolvenda_guide_part("${readme}" Japanese end guide_ja)
# The English part ends in the heading of the Japanese one.
string(REGEX REPLACE "\n+### [^\n]*$" "" guide_en "${guide_en}")

set(ZOLVENDA_GUIDE ${PROJECT_BINARY_DIR}/doc/how-to-play.md)
set(ZOLVENDA_GUIDE_JA ${PROJECT_BINARY_DIR}/doc/how-to-play.ja.md)
# Windows has no manual pages.
set(manual_en "\n\nThe manual page: man 6 ${PROJECT_NAME}.")
set(manual_ja "\n\nマニュアル: man 6 ${PROJECT_NAME}")
if(WIN32)
    set(manual_en "")
    set(manual_ja "")
endif()
file(CONFIGURE OUTPUT ${ZOLVENDA_GUIDE} @ONLY CONTENT
    "# ${ZOLVENDA_NAME}: how to play\n\n${guide_en}${manual_en}\n")
file(CONFIGURE OUTPUT ${ZOLVENDA_GUIDE_JA} @ONLY CONTENT
    "# ゾルヴェンダ ＤＸ 遊び方\n\n${guide_ja}${manual_ja}\n")
