// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include "placement/workarea.h"

#if ZOLVENDA_HAVE_XCB
#include <xcb/xcb.h>

#include "placement/xcbreply.h"

#include <array>
#include <cstdlib>
#include <vector>
#endif

namespace vcl {

namespace {

std::optional<DesktopFrame> frameQtReports(QWindow *window) {
    const QMargins margins = window->frameMargins();
    if (margins.isNull() || margins.left() < 0 || margins.top() < 0 || margins.right() < 0 ||
        margins.bottom() < 0)
        return std::nullopt;
    return DesktopFrame{margins, window->framePosition()};
}

#if ZOLVENDA_HAVE_XCB
using xcb::AtomNamed;
using xcb::Owned;
using xcb::RootWindow;
using xcb::Values32;

// The first four numbers of a CARDINAL property of the window.
std::optional<std::array<uint32_t, 4>> fourCardinals(xcb_connection_t *connection,
                                                     xcb_window_t window, xcb_atom_t atom) {
    if (atom == XCB_ATOM_NONE) return std::nullopt;
    const std::vector<uint32_t> values = Values32(connection, window, atom, XCB_ATOM_CARDINAL, 4);
    if (values.size() != 4) return std::nullopt;
    return std::array<uint32_t, 4>{values[0], values[1], values[2], values[3]};
}

std::optional<QMargins> frameExtents(xcb_connection_t *connection, xcb_window_t window) {
    static const xcb_atom_t atom = AtomNamed(connection, "_NET_FRAME_EXTENTS");
    const auto sides = fourCardinals(connection, window, atom);
    if (!sides) return std::nullopt;
    // left, right, top, bottom
    return QMargins(int((*sides)[0]), int((*sides)[2]), int((*sides)[1]), int((*sides)[3]));
}

bool staticGravity(xcb_connection_t *connection, xcb_window_t window) {
    constexpr uint32_t kGravityGiven = 1u << 9, kStaticGravity = 10;
    constexpr uint32_t kFields = 18;  // of WM_SIZE_HINTS
    constexpr std::size_t kGravityField = 17;
    const std::vector<uint32_t> hints =
        Values32(connection, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, kFields);
    if (hints.size() != kFields) return false;
    return (hints[0] & kGravityGiven) && hints[kGravityField] == kStaticGravity;
}

// The screen's work area in the X server's pixels: Qt's, in its own pixels, is rounded to whole
// ones, which at a fractional factor (1280 / 3) may reach a pixel past the screen.
QRect nativeWorkArea(xcb_connection_t *connection, const QWidget *window) {
    const QScreen *screen = window->screen();
    const qreal scale = window->devicePixelRatioF();
    const QRect logical = screen ? screen->geometry() : QRect();
    const QRect onScreen(QPoint(qRound(logical.x() * scale), qRound(logical.y() * scale)),
                         QSize(qFloor(logical.width() * scale), qFloor(logical.height() * scale)));
    static const xcb_atom_t atom = AtomNamed(connection, "_NET_WORKAREA");
    const auto area = fourCardinals(connection, RootWindow(connection), atom);
    if (!area) return onScreen;
    const auto [x, y, width, height] = *area;
    const QRect workArea{int(x), int(y), int(width), int(height)};
    return onScreen.isEmpty() ? workArea : workArea & onScreen;
}

std::optional<QPoint> insideOnScreen(xcb_connection_t *connection, xcb_window_t window) {
    Owned<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, RootWindow(connection), 0, 0),
            nullptr),
        &std::free);
    if (!reply) return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}
#endif

}  // namespace

std::optional<DesktopFrame> FrameOf(const QWidget *widget) {
    QWindow *window = widget->windowHandle();
    if (!window || !window->handle()) return std::nullopt;
#if ZOLVENDA_HAVE_XCB
    if (xcb_connection_t *connection = xcb::Connection()) {
        const auto id = xcb_window_t(window->winId());
        const std::optional<QMargins> margins = frameExtents(connection, id);
        const std::optional<QPoint> inside = insideOnScreen(connection, id);
        if (!margins || !inside) return std::nullopt;
        // The X server counts in device pixels, the window in its own.
        const qreal scale = window->devicePixelRatio();
        const QMargins frame(qRound(margins->left() / scale), qRound(margins->top() / scale),
                             qRound(margins->right() / scale), qRound(margins->bottom() / scale));
        const QPoint insideAt(qRound(inside->x() / scale), qRound(inside->y() / scale));
        return DesktopFrame{frame, insideAt - QPoint(frame.left(), frame.top())};
    }
#endif
    return frameQtReports(window);
}

bool FitOuterFrameInPixels(QWidget *widget, const QRect &designed) {
#if ZOLVENDA_HAVE_XCB
    QWindow *window = widget->windowHandle();
    xcb_connection_t *connection = xcb::Connection();
    if (!window || !window->handle() || !connection) return false;
    const auto id = xcb_window_t(window->winId());
    const std::optional<QMargins> margins = frameExtents(connection, id);
    if (!margins) return false;
    const qreal scale = window->devicePixelRatio();
    if (scale == 1) return false;  // Qt's own pixels are the screen's: its geometry is exact
    const QRect inPixels(
        QPoint(qRound(designed.x() * scale), qRound(designed.y() * scale)),
        QSize(qRound(designed.width() * scale), qRound(designed.height() * scale)));
    const QRect outer = FitInside(inPixels, nativeWorkArea(connection, widget));
    const QRect inside = outer - *margins;
    // The place asked for is that of the inside where the window's gravity is static, and that
    // of the frame where it is north-west; Qt sets either, by how the window was last placed.
    const QPoint at = staticGravity(connection, id) ? inside.topLeft() : outer.topLeft();
    const uint32_t values[] = {uint32_t(at.x()), uint32_t(at.y()), uint32_t(inside.width()),
                               uint32_t(inside.height())};
    xcb_configure_window(connection, id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
    return true;
#else
    Q_UNUSED(widget);
    Q_UNUSED(designed);
    return false;
#endif
}

FrameWatcher::FrameWatcher(QWidget *window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void FrameWatcher::check_() {
    if (const std::optional<DesktopFrame> frame = FrameOf(window_)) framed(*frame);
}

bool FrameWatcher::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::Show:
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
