// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Every size a program's top-level window has while it is on the screen, from the X server's
// own events: the probe watches each new top-level window from its creation, so no size it has
// once mapped goes unseen, however briefly it has it. It prints "ready" once it is watching,
// then for every window a client maps
//     PID WINDOW mapped WIDTH HEIGHT
// and for every later change of its size while it is mapped
//     PID WINDOW size WIDTH HEIGHT
// (PID from the window's _NET_WM_PID, 0 where it has none; WINDOW in decimal, as xdotool
// prints it), each line at once. It runs until it is ended.
//
// usage: zolvenda_window_sizes_probe
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

struct Watched {
    uint32_t sinceSequence = 0;  // the size is known as of this request; older events are stale
    uint16_t width = 0, height = 0;
    bool mapped = false;
};

xcb_atom_t atom(xcb_connection_t *x, const char *name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

uint32_t pidOf(xcb_connection_t *x, xcb_window_t window) {
    static const xcb_atom_t wmPid = atom(x, "_NET_WM_PID");
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, wmPid, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
}

// From the moment the selection is made, every change reaches the probe; the geometry asked
// right after it is the size up to then.
void watch(xcb_connection_t *x, xcb_window_t window, std::map<xcb_window_t, Watched> &windows) {
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, window, XCB_CW_EVENT_MASK, &mask);
    const xcb_get_geometry_cookie_t cookie = xcb_get_geometry(x, window);
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(x, cookie, nullptr),
                                             &std::free);
    if (!geometry) return;  // already destroyed
    Watched &watched = windows[window];
    watched.sinceSequence = cookie.sequence;
    watched.width = geometry->width;
    watched.height = geometry->height;
}

// Whether the event was generated after the request of that sequence number, which is counted
// modulo 2^32.
bool after(const xcb_generic_event_t *event, uint32_t sequence) {
    return static_cast<int32_t>(event->full_sequence - sequence) >= 0;
}

void say(xcb_connection_t *x, xcb_window_t window, const char *what, const Watched &watched) {
    std::printf("%u %u %s %u %u\n", pidOf(x, window), window, what, watched.width, watched.height);
    std::fflush(stdout);
}

}  // namespace

int main() {
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // selected by now
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<xcb_window_t, Watched> windows;
    while (xcb_generic_event_t *raw = xcb_wait_for_event(x)) {
        const Reply<xcb_generic_event_t> event(raw, &std::free);
        switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(raw);
                if (created->parent == root && !created->override_redirect)
                    watch(x, created->window, windows);
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto *configured = reinterpret_cast<xcb_configure_notify_event_t *>(raw);
                // Once from the window itself; a window still on the root also tells the root.
                const auto it = windows.find(configured->window);
                if (configured->event != configured->window || it == windows.end() ||
                    !after(raw, it->second.sinceSequence))
                    break;
                Watched &watched = it->second;
                const bool changed =
                    configured->width != watched.width || configured->height != watched.height;
                watched.width = configured->width;
                watched.height = configured->height;
                if (changed && watched.mapped) say(x, configured->window, "size", watched);
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(raw);
                const auto it = windows.find(mapped->window);
                if (mapped->event != mapped->window || it == windows.end() || it->second.mapped)
                    break;
                it->second.mapped = true;
                say(x, mapped->window, "mapped", it->second);
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto *unmapped = reinterpret_cast<xcb_unmap_notify_event_t *>(raw);
                const auto it = windows.find(unmapped->window);
                if (unmapped->event == unmapped->window && it != windows.end())
                    it->second.mapped = false;
                break;
            }
            case XCB_DESTROY_NOTIFY:
                windows.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(raw)->window);
                break;
            default:
                break;
        }
    }
    xcb_disconnect(x);
    return 0;
}
