// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What the rooms that ask the X server themselves share: replies freed as xcb wants, and atoms
// by name. Include only where ZOLVENDA_HAVE_XCB is set.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vcl::xcb {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The atom of that name, or XCB_ATOM_NONE where the server gives none.
inline xcb_atom_t AtomNamed(xcb_connection_t *connection, const char *name) {
    Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace vcl::xcb
