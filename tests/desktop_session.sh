#!/bin/bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The widget, end-to-end and install tests once more, started from a made-up desktop user's
# terminal: every Qt, GTK, input-method, Wayland, session and locale variable such a session sets,
# at unusual values, a locale that is not generated, a home full of settings and a PATH whose
# first tools are broken. Each test sets the environment of what it starts, so they all pass as
# from a bare shell.
# usage: desktop_session.sh BUILD_DIR CTEST
set -euo pipefail
build=$1 ctest=$2

# The user's home: font, Qt, GTK and window manager settings that would change what tests see.
home=$HOME/user
mkdir -p "$home/.config/fontconfig" "$home/.config/QtProject" "$home/.config/openbox" \
    "$home/.config/gtk-3.0" "$home/bin"
cat >"$home/.config/fontconfig/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern"><edit name="family" mode="prepend"><string>DejaVu Serif</string></edit></match>
  <match target="pattern"><edit name="pixelsize" mode="assign"><double>30</double></edit></match>
</fontconfig>
EOF
printf '[Rules]\n*.debug=true\nqt.*=true\n' >"$home/.config/QtProject/qtlogging.ini"
printf '[Qt]\nstyle=Windows\nfont="Serif,20,-1,5,50,0,0,0,0,0"\n' >"$home/.config/Trolltech.conf"
printf '[Settings]\ngtk-font-name=Serif 20\ngtk-application-prefer-dark-theme=1\n' \
    >"$home/.config/gtk-3.0/settings.ini"
printf '<?xml version="1.0"?><openbox_config xmlns="http://openbox.org/3.4/rc"><focus><followMouse>yes</followMouse></focus><placement><policy>UnderMouse</policy></placement></openbox_config>\n' \
    >"$home/.config/openbox/rc.xml"
# Tools of the user's own that stand before the system's.
for tool in python3 xdotool bash Xvfb; do
    printf '#!/bin/sh\necho "the user'"'"'s own %s" >&2\nexit 1\n' "$tool" >"$home/bin/$tool"
    chmod +x "$home/bin/$tool"
done

env HOME="$home" PATH="$home/bin:$PATH" \
    LANG=xx_YY.UTF-8 LC_ALL=de_AT.ISO-8859-15 LC_CTYPE=ja_JP.eucJP LANGUAGE=ja:fr \
    QT_SCALE_FACTOR=1.25 QT_SCREEN_SCALE_FACTORS='DP-1=1.5;HDMI-1=2' QT_AUTO_SCREEN_SCALE_FACTOR=1 \
    QT_ENABLE_HIGHDPI_SCALING=1 QT_SCALE_FACTOR_ROUNDING_POLICY=Round QT_USE_PHYSICAL_DPI=1 \
    QT_FONT_DPI=120 QT_STYLE_OVERRIDE=Windows QT_QPA_PLATFORMTHEME=gtk3 QT_QPA_PLATFORM=wayland \
    QT_WAYLAND_DISABLE_WINDOWDECORATION=1 QT_IM_MODULE=ibus GTK_IM_MODULE=ibus XMODIFIERS=@im=ibus \
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_LOGGING_RULES='*=true' \
    QT_DEBUG_PLUGINS=1 QT_PLUGIN_PATH=/nonexistent QT_XCB_GL_INTEGRATION=none QT_SCALE_FACTOR_ROUNDING=1 \
    GDK_SCALE=2 GDK_DPI_SCALE=0.5 GDK_BACKEND=wayland GTK_THEME=Adwaita:dark \
    XCURSOR_SIZE=48 XCURSOR_THEME=whiteglass \
    XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=plasma DESKTOP_SESSION=plasma \
    KDE_FULL_SESSION=true WAYLAND_DISPLAY=wayland-0 DISPLAY=:0 XAUTHORITY="$home/.Xauthority" \
    XDG_RUNTIME_DIR=/nonexistent XDG_CONFIG_HOME="$home/.config" XDG_DATA_DIRS=/nonexistent \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus SESSION_MANAGER=local/nowhere:@/tmp/.ICE-unix/1 \
    TERM=xterm-256color COLORTERM=truecolor \
    "$ctest" --test-dir "$build" --label-regex '^(widget|e2e|install)$' --parallel 8 \
    --output-on-failure
