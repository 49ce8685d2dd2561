# Read by cpack before it makes a package. Without dpkg-shlibdeps or file, CPack's Debian
# generator quietly writes a package without the program's library dependencies, which
# installs and then cannot start; so a missing tool stops packaging here, naming what to install.
if(CPACK_GENERATOR STREQUAL "DEB")
    foreach(need IN ITEMS "dpkg-shlibdeps:dpkg-dev" "file:file" "dpkg-deb:dpkg")
        string(REPLACE ":" ";" need "${need}")
        list(GET need 0 tool)
        list(GET need 1 package)
        find_program(found_${tool} ${tool})
        if(NOT found_${tool})
            message(FATAL_ERROR "Making the Debian package needs ${tool}, from the Debian package "
                "${package}: sudo apt-get install ${package}")
        endif()
    endforeach()
endif()
