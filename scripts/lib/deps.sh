# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The Debian packages the scripts need, and ensure_packages, which installs those of them that
# are missing. Sourced by the scripts in scripts/ and bench/.

# Building the game. Its window font is cut at build time from Ume P Gothic C4 with fontTools
# and travels inside the program, so running it needs no font package.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
    fonts-horai-umefont python3-fonttools)
# Running the game on a private X server with a window manager and looking at it.
XSESSION_PACKAGES=(xvfb openbox xdotool x11-utils imagemagick dbus-bin python3)
# Everything the test suite runs besides: the screen-reader bus and Orca, the validators of the
# installed files, icons and manual pages (mandoc), the tools that make, check and test the Debian
# package, a Wayland compositor with XWayland, three more X window managers, clang's formatter and
# linter and clazy for the C++ sources, Xlib for the start-up benchmark's probe, which the test
# builds compile so that the checks see its code too, git for the source tarball, which is cut
# from the checkout, what changes the X screen's monitors (xrandr) and asks a window manager for a
# window's state (wmctrl), as a desktop's display settings and pager do, and the desktop themes
# the texts' contrast is measured under: Qt's gtk3 platform theme (GTK's Adwaita dark and
# HighContrast are built into GTK itself) and adwaita-qt6's light, dark and high-contrast styles.
TEST_PACKAGES=("${XSESSION_PACKAGES[@]}" dbus at-spi2-core python3-pyatspi orca desktop-file-utils
    appstream appstream-compose librsvg2-bin mandoc build-essential dpkg-dev file debhelper lintian
    man-db autopkgtest weston xwayland qt6-wayland metacity icewm fluxbox clang-format-14 clang-tidy-14
    libx11-dev clazy git qt6-gtk-platformtheme adwaita-qt6 x11-xserver-utils wmctrl)

# Building the game for Windows on this machine: the mingw-w64 cross compiler (its posix thread
# flavour, which Qt needs), dpkg-source to unpack Debian's Qt source package, from which
# scripts/qt-windows builds Qt for Windows once (Qt 6.4's build runs a Perl script, syncqt), and
# what makes the zip and the NSIS installer.
WINDOWS_BUILD_PACKAGES=(g++-mingw-w64-x86-64-posix dpkg-dev xz-utils perl zip nsis)
# Running the Windows game and its tests under Wine (64-bit Wine is enough: every program of the
# build, the installer too, is 64-bit), on a private X server; the locales' sources, from which a
# test makes the Japanese locale that Wine takes a Japanese Windows' language from.
WINDOWS_TEST_PACKAGES=(wine wine64 unzip locales "${XSESSION_PACKAGES[@]}")

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        grep -q 'install ok installed' <<<"$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}), or install sudo." >&2
            return 1
        }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"
}
