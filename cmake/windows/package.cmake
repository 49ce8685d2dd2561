# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# What a Windows player downloads: one folder with the program, the Qt libraries and plugins it
# loads, the compiler's run-time libraries, the licences and the player's guide, packed by CPack
# as a portable zip and as an NSIS installer (cmake/windows/NSIS.template.in). Debian's Qt has no
# windeployqt for a cross build, so the install rules below name what the game loads: the Qt
# libraries it links (from the imported targets), the Windows platform plugin, without which no
# Qt window opens, and the Windows style, which gives the controls the desktop's own look. The
# game reads no image file at run time (its pictures are XPM resources, which QtGui reads
# itself), so no image-format plugin goes with it.

install(TARGETS zolvenda RUNTIME DESTINATION .)
install(FILES $<TARGET_RUNTIME_DLLS:zolvenda> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
if(TARGET Qt6::QWindowsVistaStylePlugin)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
endif()

# The run-time libraries of mingw-w64's compiler, where it is the compiler; the libraries of
# Visual C++ come with Windows' own redistributable instead.
set(ZOLVENDA_COMPILER_RUNTIME)
if(MINGW)
    foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
            message(FATAL_ERROR "The compiler's run-time library ${dll} was not found")
        endif()
        get_filename_component(found "${found}" REALPATH)
        list(APPEND ZOLVENDA_COMPILER_RUNTIME ${found})
    endforeach()
    install(FILES ${ZOLVENDA_COMPILER_RUNTIME} DESTINATION .)
endif()

# Debian's mingw-w64 run-time libraries and a Release Qt keep their symbols: the player needs
# none of them, and they are most of the download.
if(CMAKE_STRIP)
    install(CODE "
        file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\"
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
        foreach(binary IN LISTS binaries)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\")
        endforeach()")
endif()

# The licences: the game's beside the program, the others in licenses/. Qt's are taken from the
# source it was built from (scripts/qt-windows keeps them in the installed Qt's licenses/).
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/resources/fonts/ume-pgc4-copyright.txt
    DESTINATION licenses/font RENAME Ume-P-Gothic-C4.txt)
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(qt_prefix "${qt_core_dll}/../.." ABSOLUTE)
if(EXISTS ${qt_prefix}/licenses/LGPL-3.0-only.txt)
    install(DIRECTORY ${qt_prefix}/licenses/ DESTINATION licenses/Qt)
else()
    message(WARNING "No licence texts in ${qt_prefix}/licenses: the packages go without Qt's")
endif()
foreach(doc gcc-mingw-w64-base mingw-w64-common)
    if(MINGW AND EXISTS /usr/share/doc/${doc}/copyright)
        install(FILES /usr/share/doc/${doc}/copyright DESTINATION licenses/mingw-w64
            RENAME ${doc}.txt)
    endif()
endforeach()

# The player's guide, as text files Windows opens with a double click.
include(${PROJECT_SOURCE_DIR}/cmake/guide.cmake)
install(FILES ${ZOLVENDA_GUIDE} DESTINATION . RENAME how-to-play.txt)
install(FILES ${ZOLVENDA_GUIDE_JA} DESTINATION . RENAME how-to-play.ja.txt)

# The Start-menu shortcut is named as the desktop entry names the game, in Japanese where the
# player's Windows speaks it.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/${ZOLVENDA_APP_ID}.desktop.in japanese_name
    REGEX "^Name\\[ja\\]=" ENCODING UTF-8)
string(REGEX REPLACE "^Name\\[ja\\]=" "" japanese_name "${japanese_name}")

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR ${ZOLVENDA_DEVELOPER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(package_stem ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_FILE_NAME ${package_stem})
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${ZOLVENDA_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${ZOLVENDA_APP_ID})
# The zip unpacks into one folder, named as the zip.
set(CPACK_NSIS_PACKAGE_NAME ${ZOLVENDA_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${ZOLVENDA_NAME})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_URL_INFO_ABOUT ${ZOLVENDA_HOMEPAGE})
set(CPACK_NSIS_HELP_LINK ${ZOLVENDA_HELP_URL})
set(CPACK_NSIS_CONTACT ${ZOLVENDA_CONTACT_URL})
set(CPACK_NSIS_MUI_ICON ${ZOLVENDA_ICO})
set(CPACK_NSIS_MUI_UNIICON ${ZOLVENDA_ICO})
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
# The script CPack writes is UTF-8 (the Japanese shortcut name), which makensis takes for the
# build machine's code page unless told.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
# For the project's own template (CPack passes on every CPACK_ variable).
set(CPACK_ZOLVENDA_PROGRAM ${PROJECT_NAME}.exe)
set(CPACK_ZOLVENDA_SHORTCUT ${ZOLVENDA_NAME})
set(CPACK_ZOLVENDA_SHORTCUT_JA ${japanese_name})
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
include(CPack)

# The zip and the installer, made by CPack as the build's last step (build/windows/packages).
set(packages ${PROJECT_BINARY_DIR}/packages)
set(ZOLVENDA_WINDOWS_ZIP ${packages}/${package_stem}.zip)
set(ZOLVENDA_WINDOWS_INSTALLER ${packages}/${package_stem}.exe)
add_custom_command(OUTPUT ${ZOLVENDA_WINDOWS_ZIP} ${ZOLVENDA_WINDOWS_INSTALLER}
    COMMAND ${CMAKE_CPACK_COMMAND} --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake -B ${packages}
        -G "ZIP$<SEMICOLON>NSIS"
    # CPack leaves a package alone where it came out the same: it is new all the same.
    COMMAND ${CMAKE_COMMAND} -E touch ${ZOLVENDA_WINDOWS_ZIP} ${ZOLVENDA_WINDOWS_INSTALLER}
    DEPENDS zolvenda ${CMAKE_CURRENT_LIST_DIR}/NSIS.template.in ${CMAKE_CURRENT_LIST_FILE}
        ${ZOLVENDA_GUIDE} ${ZOLVENDA_GUIDE_JA}
    COMMENT "Packing the zip and the installer"
    VERBATIM)
add_custom_target(zolvenda_windows_packages ALL
    DEPENDS ${ZOLVENDA_WINDOWS_ZIP} ${ZOLVENDA_WINDOWS_INSTALLER})
