// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The first frame of a program's window as the X server holds it. The probe starts PROGRAM,
// waits for the window manager to list its window, and reads back one rectangle of that window
// every half millisecond until the pixel (X, Y) shows FACE: the first frame. In that same
// read-back, one request to the server and so one whole frame, it counts the pixels of colour
// MARK inside the rectangles A and B, prints the two counts, ends the program and reaps it.
// A screenshot tool takes tens of milliseconds per picture; the frame that follows the first one
// may come a few milliseconds after it.
//
// usage: zolvenda_first_frame_probe X,Y FACE MARK AX,AY,AW,AH BX,BY,BW,BH -- PROGRAM [ARGS...]
// Coordinates are the window's own, colours RRGGBB. Prints "COUNT_A COUNT_B"; exits 1 with a
// reason when no first frame came within 30 seconds.
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr double kGiveUpSeconds = 30;
constexpr long kPollMicroseconds = 500;

struct Rect {
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

double now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *x, const char *name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window that the window manager lists for the process, or none yet.
xcb_window_t windowOf(xcb_connection_t *x, xcb_window_t root, pid_t pid) {
    static const xcb_atom_t clients = atom(x, "_NET_CLIENT_LIST");
    static const xcb_atom_t wmPid = atom(x, "_NET_WM_PID");
    Reply<xcb_get_property_reply_t> list(
        xcb_get_property_reply(x, xcb_get_property(x, 0, root, clients, XCB_ATOM_WINDOW, 0, 1024),
                               nullptr),
        &std::free);
    if (!list || list->format != 32) return XCB_WINDOW_NONE;
    const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / 4;
    for (int i = 0; i < count; ++i) {
        Reply<xcb_get_property_reply_t> owner(
            xcb_get_property_reply(
                x, xcb_get_property(x, 0, ids[i], wmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            &std::free);
        if (owner && xcb_get_property_value_length(owner.get()) == 4 &&
            *static_cast<const uint32_t *>(xcb_get_property_value(owner.get())) ==
                static_cast<uint32_t>(pid))
            return ids[i];
    }
    return XCB_WINDOW_NONE;
}

bool parse(const char *text, Rect &rect) {
    return std::sscanf(text, "%d,%d,%d,%d", &rect.x, &rect.y, &rect.w, &rect.h) == 4;
}

pid_t launch(char **argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    return pid;
}

}  // namespace

int main(int argc, char **argv) {
    int faceX = 0, faceY = 0;
    Rect a{}, b{};
    if (argc < 8 || std::string(argv[6]) != "--" ||
        std::sscanf(argv[1], "%d,%d", &faceX, &faceY) != 2 || !parse(argv[4], a) ||
        !parse(argv[5], b)) {
        std::fprintf(stderr,
                     "usage: %s X,Y FACE MARK AX,AY,AW,AH BX,BY,BW,BH -- PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    const uint32_t face = std::strtoul(argv[2], nullptr, 16);
    const uint32_t mark = std::strtoul(argv[3], nullptr, 16);
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // One read-back covers the face pixel and both rectangles.
    const int left = std::min({faceX, a.x, b.x}), top = std::min({faceY, a.y, b.y});
    const int right = std::max({faceX + 1, a.x + a.w, b.x + b.w});
    const int bottom = std::max({faceY + 1, a.y + a.h, b.y + b.h});
    // The X protocol's coordinates are 16 bits wide.
    const auto readX = static_cast<int16_t>(left), readY = static_cast<int16_t>(top);

    const pid_t pid = launch(argv + 7);
    const double start = now();
    xcb_window_t window = XCB_WINDOW_NONE;
    int status = 1;
    while (now() - start < kGiveUpSeconds) {
        if (!window) window = windowOf(x, root, pid);
        Reply<xcb_get_image_reply_t> image(
            window ? xcb_get_image_reply(x,
                                         xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, readX,
                                                       readY, right - left, bottom - top, ~0u),
                                         nullptr)
                   : nullptr,
            &std::free);
        // A depth-24 window reads back as 32 bits a pixel, row after row.
        if (image && image->depth == 24 &&
            xcb_get_image_data_length(image.get()) == 4 * (right - left) * (bottom - top)) {
            const auto *pixels =
                reinterpret_cast<const uint32_t *>(xcb_get_image_data(image.get()));
            const auto at = [&](int px, int py) {
                return pixels[(py - top) * (right - left) + (px - left)] & 0xFFFFFF;
            };
            if (at(faceX, faceY) == face) {
                int inA = 0, inB = 0;
                for (int py = top; py < bottom; ++py)
                    for (int px = left; px < right; ++px) {
                        if (at(px, py) != mark) continue;
                        inA += a.contains(px, py);
                        inB += b.contains(px, py);
                    }
                std::printf("%d %d\n", inA, inB);
                status = 0;
                break;
            }
        }
        usleep(kPollMicroseconds);
    }
    if (status != 0) std::fprintf(stderr, "no first frame within %.0f s\n", kGiveUpSeconds);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    return status;
}
