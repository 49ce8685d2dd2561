# Makes zolvenda a desktop program: its icons, the files a Linux desktop and software centre
# read, the Windows resources, the install rules and the Debian package.

include(GNUInstallDirs)

# The reverse-DNS name that the desktop entry, the icon and the metainfo file share.
set(ZOLVENDA_APP_ID io.github.zolvenda.zolvenda_dx)

# zolvenda_icon(OUTPUT SIZE:SOURCE...): one PNG or ICO made from the XPM artwork.
function(zolvenda_icon output)
    set(sources ${ARGN})
    list(TRANSFORM sources REPLACE "^[0-9]+:" "")
    add_custom_command(OUTPUT ${output}
        COMMAND zolvenda_icontool ${output} ${ARGN}
        DEPENDS zolvenda_icontool ${sources}
        COMMENT "Making icon ${output}"
        VERBATIM)
endfunction()

set(art32 ${PROJECT_SOURCE_DIR}/resources/zolvenda32.xpm)
set(art64 ${PROJECT_SOURCE_DIR}/resources/zolvenda64.xpm)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
# The artwork exists at 32 and 64 pixels; the larger sizes only magnify the 64-pixel picture.
set(icon_sizes 32 64 128 256)
set(icon_files)
foreach(size IN LISTS icon_sizes)
    set(art ${art64})
    if(size EQUAL 32)
        set(art ${art32})
    endif()
    zolvenda_icon(${icon_dir}/${size}x${size}/${ZOLVENDA_APP_ID}.png ${size}:${art})
    list(APPEND icon_files ${icon_dir}/${size}x${size}/${ZOLVENDA_APP_ID}.png)
endforeach()
set(ZOLVENDA_ICO ${icon_dir}/zolvenda.ico)
zolvenda_icon(${ZOLVENDA_ICO} 32:${art32} 64:${art64} 256:${art64})
add_custom_target(zolvenda_icons ALL DEPENDS ${icon_files} ${ZOLVENDA_ICO})

if(WIN32)
    enable_language(RC)
    # The resource compiler wants four numbers; a version without a patch level means 0.
    set(ZOLVENDA_VERSION_PATCH 0)
    if(PROJECT_VERSION_PATCH)
        set(ZOLVENDA_VERSION_PATCH ${PROJECT_VERSION_PATCH})
    endif()
    configure_file(resources/zolvenda.rc.in ${PROJECT_BINARY_DIR}/zolvenda.rc @ONLY)
    target_sources(zolvenda PRIVATE ${PROJECT_BINARY_DIR}/zolvenda.rc)
    set_source_files_properties(${PROJECT_BINARY_DIR}/zolvenda.rc PROPERTIES
        OBJECT_DEPENDS ${ZOLVENDA_ICO})
    add_dependencies(zolvenda zolvenda_icons)
endif()

install(TARGETS zolvenda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    install(FILES resources/${ZOLVENDA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES resources/${ZOLVENDA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN LISTS icon_sizes)
        install(FILES ${icon_dir}/${size}x${size}/${ZOLVENDA_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()

    # The Debian package: its dependencies are read off the binary by dpkg-shlibdeps. The
    # program carries its own window font.
    set(CPACK_PACKAGE_NAME zolvenda)
    set(CPACK_PACKAGE_VENDOR "ZOLVENDA DX developers")
    set(CPACK_PACKAGE_CONTACT "ZOLVENDA DX developers <zolvenda@users.noreply.github.com>")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-guessing game with a Japanese interface")
    string(CONCAT CPACK_PACKAGE_DESCRIPTION
        "The computer hides a number of 4 to 7 distinct digits; guess it from the\n"
        "hits (right digit, right place) and blows (right digit, other place) of\n"
        "your guesses on an on-screen keypad.")
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/zolvenda/zolvenda-dx)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_checks.cmake)
    include(CPack)
endif()
