// The frame the desktop has drawn around a top-level window, as the window system has it.
#pragma once

#include <QMargins>
#include <QPoint>

#include <optional>

class QWindow;

namespace vcl {

struct DesktopFrame {
    QMargins margins;  // how thick the frame is on each side
    QPoint topLeft;    // where its outer top-left corner is on the screen
};

// The frame around `window` now, or nothing while the desktop has not framed it yet. On X11 both
// come from the window manager's _NET_FRAME_EXTENTS and the X server's own idea of where the
// window is: what Qt 6.4 itself reports may, while the window is being framed, be a frame with
// its sides mixed up, or the place it was asked to go to rather than where it went.
std::optional<DesktopFrame> FrameOf(QWindow *window);

}  // namespace vcl
