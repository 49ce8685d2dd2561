// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/fixedgeometry.h"

#include <QEvent>
#include <QWidget>

namespace vcl {

namespace {

constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
// How often the box is sent back to its place before the desktop's own place is left be.
constexpr int kRequests = 4;
// Where the box stands, and how large it is, is read from the X server a moment after Qt last
// heard of a change: Qt hears of its own requests at once, before the window manager has acted
// on them, and of the window manager's moves in the window manager's words, which some get
// wrong for a window placed by its inside.
constexpr int kSettlingMs = 100;
// How long the box is kept at its place once it is back there: the desktop may restore its own
// idea of the place some time after it has said so.
constexpr int kGraceMs = 1000;

}  // namespace

KeepFixedGeometry::KeepFixedGeometry(QWidget *dialog) : QObject(dialog), dialog_(dialog) {
    settling_.setSingleShot(true);
    settling_.setInterval(kSettlingMs);
    connect(&settling_, &QTimer::timeout, this, &KeepFixedGeometry::settled_);
    grace_.setSingleShot(true);
    grace_.setInterval(kGraceMs);
    dialog->installEventFilter(this);
}

bool KeepFixedGeometry::eventFilter(QObject *watched, QEvent *event) {
    if (watched != dialog_) return false;
    switch (event->type()) {
        case QEvent::WindowStateChange:
            stateChanged_();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            settling_.start();
            break;
        case QEvent::Hide:
            hidden_();
            break;
        default:
            break;
    }
    return false;
}

bool KeepFixedGeometry::enlarged_() const { return (dialog_->windowState() & kEnlarged) != 0; }

// The state is given back once Qt has handled the change; the place once the desktop has acted
// on that, however long it takes.
void KeepFixedGeometry::stateChanged_() {
    if (!enlarged_()) {
        settling_.start();
        return;
    }
    returning_ = true;
    requests_ = 0;
    grace_.stop();
    QMetaObject::invokeMethod(
        this, [this] { dialog_->setWindowState(dialog_->windowState() & ~kEnlarged); },
        Qt::QueuedConnection);
}

// A place is the player's only in the box's own state, size and frame: a window manager may
// move the box or take its frame away before it tells the state it has given it.
void KeepFixedGeometry::settled_() {
    if (returning_ || grace_.isActive()) {
        putBack_();
        return;
    }
    const std::optional<DesktopFrame> frame = frameOf(dialog_);
    if (frame && !frame->margins.isNull() && !enlarged_() && dialog_->isVisible() &&
        frame->inside == dialog_->minimumSize())
        kept_ = frame;
}

// Hidden while enlarged, the box would come back so at its next showing.
void KeepFixedGeometry::hidden_() {
    settling_.stop();
    grace_.stop();
    returning_ = false;
    if (!enlarged_()) return;
    dialog_->setWindowState(dialog_->windowState() & ~kEnlarged);
    if (kept_) dialog_->setGeometry(insideOf_(kept_->margins, kept_->topLeft));
}

// Once back, the box is kept there a while longer; a desktop that keeps sending it elsewhere
// does so on purpose, and is left be.
void KeepFixedGeometry::putBack_() {
    const std::optional<DesktopFrame> frame = frameOf(dialog_);
    if (enlarged_() || !kept_ || !frame || frame->margins.isNull()) return;
    if (frame->topLeft == kept_->topLeft && frame->inside == dialog_->minimumSize()) {
        if (returning_) grace_.start();
        returning_ = false;
        return;
    }
    if (++requests_ > kRequests) {
        returning_ = false;
        grace_.stop();
        return;
    }
    settling_.start();
    placeInsideAt(dialog_, insideOf_(frame->margins, kept_->topLeft));
}

QRect KeepFixedGeometry::insideOf_(const QMargins &frame, const QPoint &topLeft) const {
    return {topLeft + QPoint(frame.left(), frame.top()), dialog_->minimumSize()};
}

}  // namespace vcl
