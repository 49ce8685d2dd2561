// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What asking the X server itself takes: Qt's connection to it, replies freed as xcb
// wants, atoms by name and windows' properties. Included by unixdesktop.cpp alone.
#pragma once

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vcl::xcb {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The atom of that name, or XCB_ATOM_NONE where the server gives none.
inline xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name) {
    Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Qt's connection to the X server, or none before Qt starts or on another platform.
inline xcb_connection_t *connection() {
    // The offscreen platform may offer the X11 interface too, for its GLX, without a connection.
    if (!qGuiApp) return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t rootWindow(xcb_connection_t *connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The window's property `name` of that type, up to `longest` 32-bit units of it, with the width
// of its values in bits (8 or 32); none where the window has no such property.
inline Owned<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window,
                                                xcb_atom_t name, xcb_atom_t type,
                                                uint32_t longest) {
    return {
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, longest), nullptr),
        &std::free};
}

// The property's 32-bit values, such as atoms or cardinals; none where it holds none.
inline std::vector<uint32_t> values32(xcb_connection_t *connection, xcb_window_t window,
                                      xcb_atom_t name, xcb_atom_t type, uint32_t longest) {
    const auto reply = property(connection, window, name, type, longest);
    if (!reply || reply->format != 32) return {};
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The property's text, such as a UTF8_STRING; empty where it holds none.
inline std::string text8(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                         xcb_atom_t type, uint32_t longest) {
    const auto reply = property(connection, window, name, type, longest);
    if (!reply || reply->format != 8) return {};
    return {static_cast<const char *>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

}  // namespace vcl::xcb
