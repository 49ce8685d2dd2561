// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/centring.h"

#include <QApplication>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "placement/workarea.h"

namespace vcl {

namespace {

// How often the first showing is sent to the centre before the desktop's own place is left be.
constexpr int kRequests = 4;

}  // namespace

ScreenCentring::ScreenCentring(QWidget *window) : FrameWatcher(window) {}

void ScreenCentring::showing(const QShowEvent &event) {
    if (done_ || event.spontaneous()) return;
    done_ = true;
    pending_ = true;
    requests_ = 0;
    const QMargins frame = expectedFrame_();
    window()->setGeometry(insideWithFrameAt_(centre_(frame), frame));
    emit done();
}

// Until the desktop is seen to have put the frame at the centre, with the frame it really has,
// the window is asked to go there, once for each place worked out; while the desktop has not
// acted on the last request, it is not repeated. A few requests at most, in case the desktop
// keeps the window elsewhere on purpose.
void ScreenCentring::framed(const DesktopFrame &frame) {
    if (!pending_) return;
    const QPoint centre = centre_(frame.margins);
    const QRect wanted = insideWithFrameAt_(centre, frame.margins);
    const bool asked = wanted == window()->geometry();
    if (frame.topLeft == centre || (!asked && ++requests_ > kRequests)) {
        pending_ = false;
        return;
    }
    if (!asked) window()->setGeometry(wanted);
}

// Until the desktop has framed this window, its frame is taken to be as thick as that of
// another window of the program the desktop has framed already, so that the first showing
// lands centred at once, or nearly.
QMargins ScreenCentring::expectedFrame_() const {
    if (const auto own = frameOf(window())) return own->margins;
    for (const QWidget *other : QApplication::topLevelWidgets())
        if (other != window() && other->isVisible())
            if (const auto frame = frameOf(other)) return frame->margins;
    return {};
}

// A window shown for another stands on the monitor of that other, the one the player is at;
// else on the monitor that holds its place, or the primary one.
const QScreen *ScreenCentring::screen_() const {
    const QWindow *owner =
        window()->windowHandle() ? window()->windowHandle()->transientParent() : nullptr;
    return owner && owner->screen() ? owner->screen() : screenAt(window()->pos());
}

QPoint ScreenCentring::centre_(const QMargins &frame) const {
    const windowsystem::ScreenAreas screen = windowsystem::screenAreas(screen_());
    if (screen.whole.isEmpty()) return window()->pos();
    const QSize outer = window()->size().grownBy(frame);
    const QSize desk = screen.whole.size();
    const QPoint centre =
        screen.whole.topLeft() + QPoint(std::max(0, (desk.width() - outer.width()) / 2),
                                        std::max(0, (desk.height() - outer.height()) / 2));
    // Where the desktop's panels would cover part of it, it moves clear of them.
    return placeInside(QRect(centre, outer), screen.work);
}

// The window is placed by its inside, which the desktop puts exactly where it is asked to;
// placed by its frame, it would depend on Qt knowing that frame at the moment of asking, which
// it does not always while the desktop is still framing the window.
QRect ScreenCentring::insideWithFrameAt_(const QPoint &topLeft, const QMargins &frame) const {
    return {topLeft + QPoint(frame.left(), frame.top()), window()->size()};
}

}  // namespace vcl
