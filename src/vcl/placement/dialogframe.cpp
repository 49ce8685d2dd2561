// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/dialogframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if ZOLVENDA_HAVE_XCB
#include <xcb/xcb.h>

#include "placement/xcbreply.h"

#include <algorithm>
#include <string>
#include <vector>
#endif

namespace vcl {

namespace {

#if ZOLVENDA_HAVE_XCB
using xcb::AtomNamed;
using xcb::Values32;

void setProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                 xcb_atom_t type, const std::vector<uint32_t> &values) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, name, type, 32,
                        uint32_t(values.size()), values.data());
}

// Out of the task bar and the pager, like a dialog box owned by its main window: said before the
// window is mapped, where Qt adds its own states (modal) to those it finds.
void skipTaskBar(xcb_connection_t *connection, xcb_window_t window) {
    const xcb_atom_t state = AtomNamed(connection, "_NET_WM_STATE");
    std::vector<uint32_t> states = Values32(connection, window, state, XCB_ATOM_ATOM, 64);
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t skip = AtomNamed(connection, name);
        if (std::find(states.begin(), states.end(), skip) == states.end()) states.push_back(skip);
    }
    setProperty(connection, window, state, XCB_ATOM_ATOM, states);
}

// A title and a border, nothing else: Qt adds the system menu (the icon's place in the title
// bar) and resize handles to the close box it was asked for. The functions (move, close) stay
// Qt's.
void titleAndBorderOnly(xcb_connection_t *connection, xcb_window_t window) {
    constexpr uint32_t kDecorationsGiven = 1u << 1, kBorder = 1u << 1, kTitle = 1u << 3;
    const xcb_atom_t motif = AtomNamed(connection, "_MOTIF_WM_HINTS");
    std::vector<uint32_t> hints = Values32(connection, window, motif, motif, 64);
    hints.resize(5, 0);  // flags, functions, decorations, input mode, status
    hints[0] |= kDecorationsGiven;
    hints[2] = kBorder | kTitle;
    setProperty(connection, window, motif, motif, hints);
}

// The name the window manager gives itself, on the window it names in _NET_SUPPORTING_WM_CHECK.
std::string windowManagerName(xcb_connection_t *connection) {
    const std::vector<uint32_t> check =
        Values32(connection, xcb::RootWindow(connection),
                 AtomNamed(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 64);
    if (check.empty()) return {};
    return xcb::Text8(connection, check[0], AtomNamed(connection, "_NET_WM_NAME"),
                      AtomNamed(connection, "UTF8_STRING"), 64);
}

// No icon at all, which most window managers leave out of the title bar; an empty one is drawn
// by some (icewm) as a black square. Openbox instead puts the owner's icon where a window has
// none, and leaves an empty one empty: there it gets one, 16 pixels of nothing a side.
void noIcon(xcb_connection_t *connection, xcb_window_t window) {
    const xcb_atom_t icon = AtomNamed(connection, "_NET_WM_ICON");
    if (windowManagerName(connection) != "Openbox") {
        xcb_delete_property(connection, window, icon);
        return;
    }
    constexpr uint32_t kSide = 16;
    std::vector<uint32_t> empty(2 + kSide * kSide, 0);  // width, height, transparent pixels
    empty[0] = empty[1] = kSide;
    setProperty(connection, window, icon, XCB_ATOM_CARDINAL, empty);
}

void frameAsDialog(QWidget *dialog) {
    xcb_connection_t *connection = xcb::Connection();
    if (!connection) return;
    const auto window = xcb_window_t(dialog->winId());
    skipTaskBar(connection, window);
    titleAndBorderOnly(connection, window);
    noIcon(connection, window);
    xcb_flush(connection);
}
#else
void frameAsDialog(QWidget *) {}
#endif

}  // namespace

DialogFrame::DialogFrame(QWidget *dialog) : QObject(dialog), dialog_(dialog) {
    dialog->installEventFilter(this);
}

// The Show event comes before the window is mapped; the window manager reads the frame then.
bool DialogFrame::eventFilter(QObject *watched, QEvent *event) {
    if (watched == dialog_ && event->type() == QEvent::Show) frameAsDialog(dialog_);
    return false;
}

}  // namespace vcl
