# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Makes zolvenda a desktop program: its icons, the files a Linux desktop and software centre
# read, the manual page, the Windows resources and the install rules. The Debian package is
# built from debian/ with dpkg-buildpackage.

include(GNUInstallDirs)

# zolvenda_icon(OUTPUT SIZE:SOURCE...): one PNG, SVG or ICO made from the XPM artwork.
function(zolvenda_icon output)
    set(sources ${ARGN})
    list(TRANSFORM sources REPLACE "^[0-9]+:" "")
    add_custom_command(OUTPUT ${output}
        COMMAND zolvenda_icontool ${output} ${ARGN}
        DEPENDS zolvenda_icontool ${sources}
        COMMENT "Making icon ${output}"
        VERBATIM)
endfunction()

# The artwork is drawn at each of these sizes; every larger icon magnifies the largest drawing.
set(art_sizes 16 22 24 32 48 64)
set(icon_sizes ${art_sizes} 128 256)
function(zolvenda_art_for size out)
    set(art 64)
    foreach(drawn IN LISTS art_sizes)
        if(drawn EQUAL size)
            set(art ${drawn})
        endif()
    endforeach()
    set(${out} ${PROJECT_SOURCE_DIR}/resources/zolvenda${art}.xpm PARENT_SCOPE)
endfunction()

set(icon_dir ${PROJECT_BINARY_DIR}/icons)
set(icon_files)
foreach(size IN LISTS icon_sizes)
    zolvenda_art_for(${size} art)
    set(png ${icon_dir}/${size}x${size}/${ZOLVENDA_APP_ID}.png)
    zolvenda_icon(${png} ${size}:${art})
    list(APPEND icon_files ${png})
endforeach()
# The scalable icon draws the 64-pixel picture's own pixels as squares.
set(ZOLVENDA_SVG ${icon_dir}/scalable/${ZOLVENDA_APP_ID}.svg)
zolvenda_art_for(64 art)
zolvenda_icon(${ZOLVENDA_SVG} 64:${art})
# Windows picks from these for the title bar, the taskbar and Explorer's views.
set(ico_entries)
foreach(size 16 24 32 48 64 256)
    zolvenda_art_for(${size} art)
    list(APPEND ico_entries ${size}:${art})
endforeach()
set(ZOLVENDA_ICO ${icon_dir}/zolvenda.ico)
zolvenda_icon(${ZOLVENDA_ICO} ${ico_entries})
add_custom_target(zolvenda_icons ALL DEPENDS ${icon_files} ${ZOLVENDA_SVG} ${ZOLVENDA_ICO})

if(WIN32)
    enable_language(RC)
    # The resource compiler wants four numbers; a version without a patch level means 0.
    set(ZOLVENDA_VERSION_PATCH 0)
    if(PROJECT_VERSION_PATCH)
        set(ZOLVENDA_VERSION_PATCH ${PROJECT_VERSION_PATCH})
    endif()
    set(ZOLVENDA_MANIFEST ${PROJECT_BINARY_DIR}/zolvenda.manifest)
    configure_file(resources/zolvenda.manifest.in ${ZOLVENDA_MANIFEST} @ONLY)
    configure_file(resources/zolvenda.rc.in ${PROJECT_BINARY_DIR}/zolvenda.rc @ONLY)
    target_sources(zolvenda PRIVATE ${PROJECT_BINARY_DIR}/zolvenda.rc)
    set_source_files_properties(${PROJECT_BINARY_DIR}/zolvenda.rc PROPERTIES
        OBJECT_DEPENDS "${ZOLVENDA_ICO};${ZOLVENDA_MANIFEST}")
    add_dependencies(zolvenda zolvenda_icons)
    # The linker of Visual C++ would add a manifest of its own beside the resource script's.
    if(MSVC)
        target_link_options(zolvenda PRIVATE /MANIFEST:NO)
    endif()
endif()

if(UNIX AND NOT APPLE)
    # Before any file: the folders the install makes, for uninstalling (cmake/install_folders.cmake).
    set(install_folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/applications
        ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man6
        ${CMAKE_INSTALL_MANDIR}/ja/man6 ${CMAKE_INSTALL_DOCDIR}
        ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size IN LISTS icon_sizes)
        list(APPEND install_folders ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(CODE "set(zolvenda_folders \"${install_folders}\")
        set(zolvenda_folders_file \"${PROJECT_BINARY_DIR}/install_folders.txt\")")
    install(SCRIPT cmake/install_folders.cmake)
endif()
if(WIN32)
    # A Windows program's folder holds all it needs: the zip and the installer
    # (cmake/windows/package.cmake).
    include(cmake/windows/package.cmake)
else()
    install(TARGETS zolvenda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(UNIX AND NOT APPLE)
    # zolvenda_png_size(FILE PREFIX): PREFIX_WIDTH and PREFIX_HEIGHT from the PNG's header.
    function(zolvenda_png_size file prefix)
        file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING ${header} 0 8 width)
        string(SUBSTRING ${header} 8 8 height)
        math(EXPR width "0x${width}")
        math(EXPR height "0x${height}")
        set(${prefix}_WIDTH ${width} PARENT_SCOPE)
        set(${prefix}_HEIGHT ${height} PARENT_SCOPE)
    endfunction()
    zolvenda_png_size(${PROJECT_SOURCE_DIR}/docs/screenshot-game.png ZOLVENDA_GAME_SHOT)
    zolvenda_png_size(${PROJECT_SOURCE_DIR}/docs/screenshot-won.png ZOLVENDA_WON_SHOT)

    set(desktop_entry ${PROJECT_BINARY_DIR}/resources/${ZOLVENDA_APP_ID}.desktop)
    set(metainfo ${PROJECT_BINARY_DIR}/resources/${ZOLVENDA_APP_ID}.metainfo.xml)
    set(manual_page ${PROJECT_BINARY_DIR}/resources/${PROJECT_NAME}.6)
    configure_file(resources/${ZOLVENDA_APP_ID}.desktop.in ${desktop_entry} @ONLY)
    configure_file(resources/${ZOLVENDA_APP_ID}.metainfo.xml.in ${metainfo} @ONLY)
    set(japanese_manual_page ${PROJECT_BINARY_DIR}/resources/ja/${PROJECT_NAME}.6)
    configure_file(resources/zolvenda.6.in ${manual_page} @ONLY)
    configure_file(resources/zolvenda.ja.6.in ${japanese_manual_page} @ONLY)

    install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${japanese_manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6)
    foreach(size IN LISTS icon_sizes)
        install(FILES ${icon_dir}/${size}x${size}/${ZOLVENDA_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES ${ZOLVENDA_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    # The player's guide and what changed for players; the Debian package's copyright file carries the licence, so the
    # package leaves it out.
    include(cmake/guide.cmake)
    install(FILES ${ZOLVENDA_GUIDE} ${ZOLVENDA_GUIDE_JA} NEWS DESTINATION ${CMAKE_INSTALL_DOCDIR})
    option(ZOLVENDA_INSTALL_LICENSE "Install the licence beside the player's guide" ON)
    if(ZOLVENDA_INSTALL_LICENSE)
        install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
    endif()
endif()
