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
# installed files, icons and manual pages (mandoc), the tools that make, check and test the
# Debian package, a Wayland compositor with XWayland, three more X window managers, clang's
# formatter and linter and clazy for the C++ sources, Xlib for the start-up benchmark's probe,
# which the test builds compile so that the checks see its code too, and what changes the X
# screen's monitors (xrandr) and asks a window manager for a window's state (wmctrl), as a
# desktop's display settings and pager do.
TEST_PACKAGES=("${XSESSION_PACKAGES[@]}" dbus at-spi2-core python3-pyatspi orca desktop-file-utils
    appstream appstream-compose librsvg2-bin mandoc build-essential dpkg-dev file debhelper lintian
    man-db autopkgtest weston xwayland qt6-wayland metacity icewm fluxbox clang-format-14 clang-tidy-14
    libx11-dev clazy x11-xserver-utils wmctrl)

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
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
