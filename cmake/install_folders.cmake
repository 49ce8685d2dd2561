# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Run by cmake --install before it installs a file: writes the folders this install is the
# first to make, deepest first, to install_folders.txt beside CMake's install_manifest.txt, so
# that uninstalling removes those folders and no other (README, Install). Given
# zolvenda_folders, the install's folders, and zolvenda_folders_file.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(made)
foreach(folder IN LISTS zolvenda_folders)
    if(IS_ABSOLUTE "${folder}")
        set(path "$ENV{DESTDIR}${folder}")
    else()
        set(path "${root}/${folder}")
    endif()
    while(NOT EXISTS "${path}")
        list(APPEND made "${path}")
        get_filename_component(path "${path}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
list(SORT made ORDER DESCENDING)
list(TRANSFORM made APPEND "\n")
list(JOIN made "" made)
file(WRITE "${zolvenda_folders_file}" "${made}")
