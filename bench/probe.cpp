// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// One measured start of a program under X: the time from exec to its first painted frame,
// then, after it is closed through its window manager, its CPU time and peak memory.
// It waits for the window manager to list the program's window, then looks at one pixel of
// that window every half millisecond: the same load on the X server for every program.
//
// usage: zolvenda_bench_probe X Y RRGGBB SETTLE_MS -- PROGRAM [ARGS...]
// The first frame is there when the pixel (X, Y) of the program's top-level window, read
// back from the screen, shows RRGGBB. The program is then left alone for SETTLE_MS, asked to
// close like the close box does (WM_DELETE_WINDOW), and reaped.
// Prints "FRAME_MS CPU_MS PEAK_RSS_KB" on success; exits non-zero with a reason otherwise.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr double kGiveUpSeconds = 60;  // room for a run under valgrind
// Each look at the pixel is one round trip to the X server, which the program needs too.
constexpr long kPollNanoseconds = 500'000;

double now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double seconds(const timeval &t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

void pause(long nanoseconds) {
    const timespec ts{nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000};
    nanosleep(&ts, nullptr);
}

// Windows vanish under our feet while we look at them; such errors only mean "not yet".
int ignoreXError(Display *, XErrorEvent *) { return 0; }

struct Atoms {
    Atom clientList, wmPid, protocols, deleteWindow;
};

std::vector<Window> managedWindows(Display *display, const Atoms &atoms) {
    Atom type;
    int format;
    unsigned long count, rest;
    unsigned char *data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display), atoms.clientList, 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &rest, &data) == Success &&
        data && format == 32) {
        const auto *ids = reinterpret_cast<const unsigned long *>(data);
        windows.assign(ids, ids + count);
    }
    if (data) XFree(data);
    return windows;
}

long windowPid(Display *display, const Atoms &atoms, Window window) {
    Atom type;
    int format;
    unsigned long count, rest;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, atoms.wmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &rest, &data) == Success &&
        data && count == 1)
        pid = static_cast<long>(*reinterpret_cast<const unsigned long *>(data));
    if (data) XFree(data);
    return pid;
}

long parentOf(long pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file) return -1;
    long parent = -1;
    // pid (comm) state ppid: the command name may hold spaces, so read up to its last ')'.
    char line[512];
    if (std::fgets(line, sizeof line, file))
        if (const char *end = std::strrchr(line, ')')) std::sscanf(end + 1, " %*c %ld", &parent);
    std::fclose(file);
    return parent;
}

// The program itself or, when it runs under a wrapper such as a profiler, its descendant.
bool startedBy(long pid, pid_t ancestor) {
    for (int depth = 0; pid > 1 && depth < 8; ++depth, pid = parentOf(pid))
        if (pid == ancestor) return true;
    return false;
}

Window findWindowOf(Display *display, const Atoms &atoms, pid_t pid) {
    for (Window window : managedWindows(display, atoms))
        if (startedBy(windowPid(display, atoms, window), pid)) return window;
    return None;
}

bool pixelShows(Display *display, Window window, int x, int y, unsigned long rgb) {
    XImage *image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;  // not on the screen yet
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel == rgb;
}

// Whether the window manager's list of windows changed since the last look; no round trip.
bool clientListChanged(Display *display, const Atoms &atoms) {
    bool changed = false;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == PropertyNotify && event.xproperty.atom == atoms.clientList)
            changed = true;
    }
    return changed;
}

void askToClose(Display *display, const Atoms &atoms, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atoms.protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atoms.deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Starts the program; its start time is taken in the child right before exec.
pid_t launch(char **argv, double &startTime) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        const double t = now();
        if (write(channel[1], &t, sizeof t) != sizeof t) _exit(126);
        close(channel[1]);
        execv(argv[0], argv);
        _exit(127);
    }
    close(channel[1]);
    if (pid < 0 || read(channel[0], &startTime, sizeof startTime) != sizeof startTime) {
        close(channel[0]);
        return -1;
    }
    close(channel[0]);
    return pid;
}

int fail(pid_t pid, const char *why) {
    std::fprintf(stderr, "probe: %s\n", why);
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 7 || std::string(argv[5]) != "--") {
        std::fprintf(stderr, "usage: %s X Y RRGGBB SETTLE_MS -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned long rgb = std::strtoul(argv[3], nullptr, 16);
    const long settleMs = std::atol(argv[4]);

    Display *display = XOpenDisplay(nullptr);
    if (!display) return fail(0, "no X display");
    XSetErrorHandler(ignoreXError);
    const Atoms atoms{XInternAtom(display, "_NET_CLIENT_LIST", False),
                      XInternAtom(display, "_NET_WM_PID", False),
                      XInternAtom(display, "WM_PROTOCOLS", False),
                      XInternAtom(display, "WM_DELETE_WINDOW", False)};

    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XSync(display, False);

    double start = 0;
    const pid_t pid = launch(argv + 6, start);
    if (pid < 0) return fail(0, "cannot start the program");

    Window window = None;
    double frame = 0;
    while (true) {
        if (now() - start > kGiveUpSeconds) return fail(pid, "no painted frame in time");
        if (waitpid(pid, nullptr, WNOHANG) == pid) return fail(0, "the program ended on its own");
        if (window == None && clientListChanged(display, atoms))
            window = findWindowOf(display, atoms, pid);
        if (window != None && pixelShows(display, window, x, y, rgb)) {
            frame = now();
            break;
        }
        pause(kPollNanoseconds);
    }

    pause(settleMs * 1'000'000);
    askToClose(display, atoms, window);
    int status = 0;
    rusage usage{};
    const double closing = now();
    while (wait4(pid, &status, WNOHANG, &usage) != pid) {
        if (now() - closing > kGiveUpSeconds) return fail(pid, "the program did not close");
        pause(1'000'000);
    }
    XCloseDisplay(display);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fail(0, "the program failed");

    const double cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    std::printf("%.2f %.2f %ld\n", (frame - start) * 1e3, cpu * 1e3, usage.ru_maxrss);
    return 0;
}
