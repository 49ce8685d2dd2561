// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include "placement/wholepixels.h"
#include "placement/workarea.h"

namespace vcl {

namespace {

// A null frame counts as not framed yet, and so does one with a negative side; a window the
// desktop leaves without a frame therefore yields nothing here.
std::optional<DesktopFrame> frameQtReports(QWindow *window) {
    const QMargins margins = window->frameMargins();
    if (margins.isNull() || margins.left() < 0 || margins.top() < 0 || margins.right() < 0 ||
        margins.bottom() < 0)
        return std::nullopt;
    return DesktopFrame{margins, window->framePosition(), window->size()};
}

}  // namespace

std::optional<DesktopFrame> frameOf(const QWidget *widget) {
    QWindow *window = widget->windowHandle();
    if (!window || !window->handle()) return std::nullopt;
    // Where the window system tells frames, its answer stands even when it is nothing; Qt's own
    // report is not used as a fallback.
    if (windowsystem::tellsFrames()) return windowsystem::managedFrame(widget);
    return frameQtReports(window);
}

std::optional<QMargins> frameBeforeShowing(QWidget *window) {
    if (!windowsystem::askFrameBeforeMapping(window)) return std::nullopt;
    if (const auto frame = frameOf(window)) return frame->margins;
    return std::nullopt;
}

QSize outerHolding(const QSize &designed, const QSize &content, const QMargins &frame) {
    // Width and height grow separately: 400x300 designed, 390x280 of content and a frame of 4
    // left, right and below and 24 above need 398x308, which gives 400x308.
    return designed.expandedTo(content.grownBy(frame));
}

// The content is rounded up to the screen's pixels: Qt rounds the inside back to its own to the
// nearest, which then holds the content whole.
bool fitOuterFrameInPixels(QWidget *widget, const QRect &designed, const QSize &content) {
    const auto frame = windowsystem::managedFrameInPixels(widget);
    const qreal scale = widget->devicePixelRatioF();
    if (!frame || scale == 1) return false;  // at 1 Qt's own pixels are the screen's
    const QSize contentInPixels(qCeil(content.width() * scale), qCeil(content.height() * scale));
    const QRect inPixels(
        QPoint(qRound(designed.x() * scale), qRound(designed.y() * scale)),
        outerHolding(QSize(qRound(designed.width() * scale), qRound(designed.height() * scale)),
                     contentInPixels, frame->margins));
    // The outer frame is fitted first and the margins taken off after, so that the frame too
    // counts against the work area.
    const QRect outer = fitInside(inPixels, frame->workArea);
    const QRect inside = outer - frame->margins;
    // The inside may reach the work area's edge, less the frame, and no further.
    const QRect insideEdge = frame->workArea - frame->margins;
    // QRect's right() and bottom() are the last pixel inside, hence the 1: from left 100 to right
    // 1915 there are 1816 columns.
    const QSize largest(insideEdge.right() - inside.left() + 1,
                        insideEdge.bottom() - inside.top() + 1);
    const QSize painted = paintedWhole(inside.size(), scale, largest);
    // Only the corner depends on how the window is placed; the size passed is that of the inside
    // in both cases.
    windowsystem::placeInPixels(widget, frame->placedByInside ? inside.topLeft() : outer.topLeft(),
                                painted);
    return true;
}

void placeInsideAt(QWidget *widget, const QRect &inside) {
    if (widget->geometry() != inside) {
        widget->setGeometry(inside);
        return;
    }
    // Qt already holds this geometry and would send nothing, so the request is worked out in the
    // screen's pixels. At scale 1.5 an inside at (100, 120) lies at (150, 180); with a frame 6
    // wide at the left and 36 high, a window placed by its frame is sent to (144, 144).
    const auto frame = windowsystem::managedFrameInPixels(widget);
    if (!frame) return;
    const qreal scale = widget->devicePixelRatioF();
    const QRect inPixels(QPoint(qRound(inside.x() * scale), qRound(inside.y() * scale)),
                         QSize(qRound(inside.width() * scale), qRound(inside.height() * scale)));
    const QPoint corner(frame->margins.left(), frame->margins.top());
    windowsystem::placeInPixels(
        widget, frame->placedByInside ? inPixels.topLeft() : inPixels.topLeft() - corner,
        inPixels.size());
}

FrameWatcher::FrameWatcher(QWidget *window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void FrameWatcher::check_() {
    if (const std::optional<DesktopFrame> frame = frameOf(window_)) framed(*frame);
}

bool FrameWatcher::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::Show:
                // This runs before check_(), which may call framed() within the same event:
                // ScreenCentring sets here the pending_ that its framed() tests. Spontaneous
                // showings arrive too, and the derived class has to tell them apart.
                showing(*static_cast<QShowEvent *>(event));
                // The desktop frames a window before it first draws it; that may move nothing,
                // so the widget hears of it only through its native window.
                if (window_->windowHandle()) window_->windowHandle()->installEventFilter(this);
                check_();
                break;
            case QEvent::Hide:
                hidden();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate:
                // A framed() that sets the geometry can bring these events about while it is still
                // running, so a derived class must update its own state before it moves or resizes
                // the window.
                check_();
                break;
            default:
                break;
        }
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
        check_();
    }
    return false;
}

DialogFrame::DialogFrame(QWidget *dialog) : QObject(dialog) { dialog->installEventFilter(this); }

bool DialogFrame::eventFilter(QObject *watched, QEvent *event) {
    // The cast holds because the constructor installs this filter on the dialog alone.
    if (event->type() == QEvent::Show) windowsystem::frameAsDialog(static_cast<QWidget *>(watched));
    return false;
}

}  // namespace vcl
