// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What a desktop's launcher hears of a start-up notification: the messages of the X start-up
// notification protocol, which a program broadcasts on the root window in 20-byte pieces
// (_NET_STARTUP_INFO_BEGIN, then _NET_STARTUP_INFO until a piece holds the closing NUL). The
// probe prints each whole message on a line of its own, as soon as it is complete, until it is
// ended. It prints "listening" once it is listening.
//
// usage: zolvenda_startup_probe
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
    const auto cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Appends a piece to `message`; true once the message is complete.
bool appendPiece(const xcb_client_message_event_t &event, std::string &message) {
    const char *piece = reinterpret_cast<const char *>(event.data.data8);
    const size_t length = strnlen(piece, 20);
    message.append(piece, length);
    return length < 20;
}

}  // namespace

int main() {
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup probe: cannot open the display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // The protocol's messages are sent to the root window with the property-change mask.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: once it returns, the server has the mask.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::printf("listening\n");
    std::fflush(stdout);
    std::string message;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto &client = *reinterpret_cast<xcb_client_message_event_t *>(event);
            if (client.type == begin) message.clear();
            if ((client.type == begin || client.type == more) && appendPiece(client, message)) {
                std::printf("%s\n", message.c_str());
                std::fflush(stdout);
                message.clear();
            }
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
