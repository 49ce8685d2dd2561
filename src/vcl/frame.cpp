// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "frame.h"

#include <QGuiApplication>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#if ZOLVENDA_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace vcl {

namespace {

// Qt's own account of the frame. Margins of all zeros count as not known yet, so a window without
// any frame gives nothing here, and a negative side is refused too.
std::optional<DesktopFrame> frameQtReports(QWindow *window) {
    const QMargins margins = window->frameMargins();
    if (margins.isNull() || margins.left() < 0 || margins.top() < 0 || margins.right() < 0 ||
        margins.bottom() < 0)
        return std::nullopt;
    return DesktopFrame{margins, window->framePosition()};
}

#if ZOLVENDA_HAVE_XCB
// Replies come from xcb as malloc memory that the caller must free; this owner does so on every
// return path, and a null reply is harmless to it.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Asks the X server for the atom once and keeps the answer for the rest of the program, a failed
// request included, which is kept as XCB_ATOM_NONE. The length sent leaves out the terminating
// zero, as X names are counted.
xcb_atom_t frameExtentsAtom(xcb_connection_t *connection) {
    static const xcb_atom_t atom = [connection] {
        static const char name[] = "_NET_FRAME_EXTENTS";
        Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}

// The frame's thickness in device pixels as the window manager wrote it on the window. Until that
// property exists the reply has format 0 and the result is empty; four zeros, unlike in
// frameQtReports, are a valid answer.
std::optional<QMargins> frameExtents(xcb_connection_t *connection, xcb_window_t window) {
    const xcb_atom_t atom = frameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE) return std::nullopt;
    Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    // Four 32-bit numbers make 16 bytes; the check must come before the read below, which takes
    // all four.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// Where the window's inside begins, from its own corner (0, 0) translated to the root window of
// the connection's first screen.
std::optional<QPoint> insideOnScreen(xcb_connection_t *connection, xcb_window_t window) {
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    Owned<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, screen->root, 0, 0), nullptr),
        &std::free);
    if (!reply) return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}
#endif

}  // namespace

// Empty until the widget has a native window, so callers must be ready to ask again. On X11 the
// answer comes from the server alone: if either half is missing the result is empty, with no fall
// back to Qt's margins.
std::optional<DesktopFrame> FrameOf(const QWidget *widget) {
    QWindow *window = widget->windowHandle();
    if (!window || !window->handle()) return std::nullopt;
#if ZOLVENDA_HAVE_XCB
    // The offscreen platform may offer the X11 interface too, for its GLX, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr) {
        const auto id = xcb_window_t(window->winId());
        const std::optional<QMargins> margins = frameExtents(connection, id);
        const std::optional<QPoint> inside = insideOnScreen(connection, id);
        if (!margins || !inside) return std::nullopt;
        // The X server counts in device pixels, the window in its own.
        const qreal scale = window->devicePixelRatio();
        // At a ratio of 2, a title bar of 48 device pixels becomes 24 here.
        const QMargins frame(qRound(margins->left() / scale), qRound(margins->top() / scale),
                             qRound(margins->right() / scale), qRound(margins->bottom() / scale));
        const QPoint insideAt(qRound(inside->x() / scale), qRound(inside->y() / scale));
        // The frame's corner lies up and left of the inside: an inside at (101, 124) with 1 on the
        // left and 24 on top gives (100, 100).
        return DesktopFrame{frame, insideAt - QPoint(frame.left(), frame.top())};
    }
#endif
    return frameQtReports(window);
}

FrameWatcher::FrameWatcher(QWidget *window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

// Runs at every event that may reveal the frame, so framed() can be called many times with the
// same values.
void FrameWatcher::check_() {
    if (const std::optional<DesktopFrame> frame = FrameOf(window_)) framed(*frame);
}

// Only watches: it returns false throughout, so both the widget and its native window still handle
// their events.
bool FrameWatcher::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::Show:
                // Comes before check_(), so a subclass hears of the showing before any frame found
                // at that moment.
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

}  // namespace vcl
