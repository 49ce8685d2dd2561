// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The window system on X11 and Wayland desktops.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <sys/un.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/shownvalue.h"
#include "windowsystem/windowsystem.h"
#include "windowsystem/xcbreply.h"

namespace vcl::windowsystem {

namespace {

using xcb::atomNamed;
using xcb::Owned;
using xcb::rootWindow;
using xcb::values32;

const char *const kPlatformVariable = "QT_QPA_PLATFORM";
// Qt starts on it whatever the session: the sign that it could start on no other.
const QLatin1String kFallback("minimal");

// What the start learnt: the platforms asked for, the X display named on the command line
// (which Qt takes before DISPLAY), and the launcher's start-up notice.
struct Learnt {
    QStringList tried;
    QString displayArgument;
    bool fallbackAdded = false;
    QByteArray startupId;
};

Learnt &learnt() {
    static Learnt once;
    return once;
}

// The X display Qt opens: the one named on the command line, or DISPLAY's.
QString xDisplay() {
    const QString &named = learnt().displayArgument;
    return named.isEmpty() ? qEnvironmentVariable("DISPLAY") : named;
}

// ---- Choosing the platform

// The value of a "-name value" option, taken off the command line.
QString takeOption(int &argc, char **argv, const char *name) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) != 0) continue;
        QString value = QString::fromLocal8Bit(argv[i + 1]);
        std::copy(argv + i + 2, argv + argc + 1, argv + i);  // argv[argc] is the null pointer
        argc -= 2;
        return value;
    }
    return {};
}

QString optionValue(int argc, char **argv, const char *name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

// A Wayland compositor places every window itself: the main window could not open at its place
// nor the About box centre itself on the screen. Where the session also offers an X display
// (XWayland), the game is an X11 client and keeps both; Wayland stays the fallback. Where the
// session offers no X display, Qt's own choice: Wayland first on a Wayland session other than
// GNOME's.
QString platformsWhereUnnamed() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) return QStringLiteral("xcb;wayland");
    const QString desktops =
        (qEnvironmentVariable("XDG_CURRENT_DESKTOP") + qEnvironmentVariable("XDG_SESSION_DESKTOP"))
            .toLower();
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") &&
                         !desktops.contains(QLatin1String("gnome"));
    return wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
}

QStringList platformNames(const QString &list) {
    QStringList names;
    for (const QString &entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << entry.section(QLatin1Char(':'), 0, 0);
    return names;
}

// ---- Saying which display could not be opened

bool isX11(const QString &platform) { return platform == QLatin1String("xcb"); }
bool isWayland(const QString &platform) { return platform.startsWith(QLatin1String("wayland")); }

QString waylandSocket() {
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    return display.startsWith(QLatin1Char('/'))
               ? display
               : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + display;
}

// The Wayland library connects to no socket whose path a socket's address cannot hold, and
// then prints the path whole, whatever it holds: such a display is not tried.
bool waylandSocketTooLong() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           std::size_t(waylandSocket().toLocal8Bit().size()) >= sizeof(sockaddr_un::sun_path);
}

// The display the platform was to open, or empty where none was named.
QString displayNamed(const QString &platform) {
    if (isX11(platform)) return xDisplay();
    if (isWayland(platform)) return qEnvironmentVariable("WAYLAND_DISPLAY");
    return {};
}

QString namedDisplay(const QString &platform) {
    return isX11(platform)
               ? QStringLiteral("the display '%1'").arg(shownValue(displayNamed(platform)))
               : QStringLiteral("the Wayland display '%1'").arg(shownValue(displayNamed(platform)));
}

bool names(const QJsonArray &keys, const QString &platform) {
    return std::any_of(keys.begin(), keys.end(), [&platform](const QJsonValue &key) {
        return key.toString().compare(platform, Qt::CaseInsensitive) == 0;
    });
}

// The file of Qt's plugin for the platform, where one is installed: its metadata tells, without
// loading it.
QString pluginFile(const QString &platform) {
    const QLatin1String metaData("MetaData"), keys("Keys");
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        const QDir platforms(folder + QLatin1String("/platforms"));
        for (const QString &file : platforms.entryList(QDir::Files)) {
            const QPluginLoader plugin(platforms.filePath(file));
            if (names(plugin.metaData().value(metaData).toObject().value(keys).toArray(), platform))
                return plugin.fileName();
        }
    }
    return {};
}

// Why the platform's plugin cannot be loaded, in the system's words (the library that is
// missing, broken or cannot be mapped), or empty where it loads: Qt itself says only that it
// could not load it.
QString pluginRefusal(const QString &platform) {
    const QString file = pluginFile(platform);
    if (file.isEmpty()) return {};
    // As a library: Qt no longer loads a plugin that once failed, nor says why again.
    QLibrary library(file);
    if (!library.load()) return library.errorString();
    library.unload();
    return {};
}

// What the platform was to open, as the line names it.
QString triedDisplay(const QString &platform) {
    if (isWayland(platform) && waylandSocketTooLong())
        return namedDisplay(platform) + QLatin1String(", whose path is too long for a socket");
    if (!displayNamed(platform).isEmpty()) return namedDisplay(platform);
    if (isX11(platform)) return QStringLiteral("an X display (DISPLAY is not set)");
    if (isWayland(platform))
        return QStringLiteral("a Wayland display (WAYLAND_DISPLAY is not set)");
    const QString named = QStringLiteral("Qt's platform '%1'").arg(shownValue(platform));
    return pluginFile(platform).isEmpty() ? named + QLatin1String(", which is not installed")
                                          : named;
}

// Whether something answers where the platform was to find its display: then it was Qt's
// platform that could not start there, not the display that was missing.
bool displayAnswers(const QString &platform) {
    const QString display = displayNamed(platform);
    if (display.isEmpty()) return false;
    if (isX11(platform)) {
        xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        const bool answers = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return answers;
    }
    if (isWayland(platform) && !waylandSocketTooLong()) {
        const QString socket = waylandSocket();
        return !QFileInfo(socket).isDir() && QFileInfo::exists(socket);
    }
    return false;
}

// Text from elsewhere, on the one line: short, and nothing a terminal would act on.
QString printable(const QString &text, qsizetype longest = 160) {
    QString line = text.simplified().left(longest);
    for (QChar &c : line)
        if (!c.isPrint()) c = QLatin1Char('?');
    return line;
}

// What Qt said, on the one line: each message shown short, in the order said.
QString qtWords(const QStringList &said) {
    QStringList words;
    for (const QString &message : said) words << printable(message);
    return words.join(QLatin1String(" / "));
}

// ---- Frames

// The first four numbers of a CARDINAL property of the window.
std::optional<std::array<uint32_t, 4>> fourCardinals(xcb_connection_t *connection,
                                                     xcb_window_t window, xcb_atom_t atom) {
    if (atom == XCB_ATOM_NONE) return std::nullopt;
    const std::vector<uint32_t> values = values32(connection, window, atom, XCB_ATOM_CARDINAL, 4);
    if (values.size() != 4) return std::nullopt;
    return std::array<uint32_t, 4>{values[0], values[1], values[2], values[3]};
}

QSize rootSize(xcb_connection_t *connection) {
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

// The window manager's _NET_FRAME_EXTENTS, in the X server's pixels. Any client may set it on
// the window: sides that cannot be a frame's make no frame at all. A frame takes a few pixels of
// the screen, a tall title bar a few tens; one that takes half of it or more (as a signed
// number, negative) would leave a window hardly anything of the screen.
std::optional<QMargins> frameExtents(xcb_connection_t *connection, xcb_window_t window) {
    static const xcb_atom_t atom = atomNamed(connection, "_NET_FRAME_EXTENTS");
    const auto sides = fourCardinals(connection, window, atom);
    if (!sides) return std::nullopt;
    const auto [left, right, top, bottom] = *sides;
    const QSize screen = rootSize(connection);
    // In 64 bits: each side is up to 2^32 - 1.
    if (2 * (uint64_t(left) + right) >= uint64_t(screen.width()) ||
        2 * (uint64_t(top) + bottom) >= uint64_t(screen.height()))
        return QMargins();
    return QMargins(int(left), int(top), int(right), int(bottom));
}

// A window manager is running and says it supports `feature`: the window it names in
// _NET_SUPPORTING_WM_CHECK names itself there too, as it does only while it runs.
bool windowManagerSupports(xcb_connection_t *connection, const char *feature) {
    const xcb_window_t root = rootWindow(connection);
    const xcb_atom_t check = atomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = values32(connection, root, check, XCB_ATOM_WINDOW, 1);
    if (named.empty() || values32(connection, named[0], check, XCB_ATOM_WINDOW, 1) != named)
        return false;
    const xcb_atom_t wanted = atomNamed(connection, feature);
    const std::vector<uint32_t> supported =
        values32(connection, root, atomNamed(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

// A client message of the type named, about `window`, its data in values of `format` bits.
xcb_client_message_event_t clientMessage(xcb_connection_t *connection, xcb_window_t window,
                                         const char *type, uint8_t format) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = format;
    event.window = window;
    event.type = atomNamed(connection, type);
    return event;
}

void requestFrameExtents(xcb_connection_t *connection, xcb_window_t window) {
    const xcb_window_t root = rootWindow(connection);
    const xcb_client_message_event_t event =
        clientMessage(connection, window, "_NET_REQUEST_FRAME_EXTENTS", 32);
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

void moveFrameExtents(xcb_connection_t *connection, xcb_window_t from, xcb_window_t to) {
    static const xcb_atom_t atom = atomNamed(connection, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> sides = values32(connection, from, atom, XCB_ATOM_CARDINAL, 4);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, to, atom, XCB_ATOM_CARDINAL, 32,
                        uint32_t(sides.size()), sides.data());
    xcb_delete_property(connection, from, atom);
    xcb_flush(connection);
}

bool staticGravity(xcb_connection_t *connection, xcb_window_t window) {
    constexpr uint32_t kGravityGiven = 1u << 9, kStaticGravity = 10;
    constexpr uint32_t kFields = 18;  // of WM_SIZE_HINTS
    constexpr std::size_t kGravityField = 17;
    const std::vector<uint32_t> hints =
        values32(connection, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, kFields);
    if (hints.size() != kFields) return false;
    return (hints[0] & kGravityGiven) && hints[kGravityField] == kStaticGravity;
}

// ---- Screens

// The desktop's work area in the X server's pixels, where it has one that lies within the X
// screen: one left from another size of the screen is none.
std::optional<QRect> desktopWorkArea(xcb_connection_t *connection) {
    static const xcb_atom_t atom = atomNamed(connection, "_NET_WORKAREA");
    const auto area = fourCardinals(connection, rootWindow(connection), atom);
    if (!area) return std::nullopt;
    const auto [x, y, width, height] = *area;
    const QSize root = rootSize(connection);
    // In 64 bits: each value is the desktop's, up to 2^32 - 1.
    if (width == 0 || height == 0 || uint64_t(x) + width > uint64_t(root.width()) ||
        uint64_t(y) + height > uint64_t(root.height()))
        return std::nullopt;
    return QRect(int(x), int(y), int(width), int(height));
}

// The pixels a rectangle of the X server's covers whole at that factor, about the origin.
QRect scaledDown(const QRect &area, qreal scale) {
    return {
        QPoint(qCeil(area.left() / scale), qCeil(area.top() / scale)),
        QPoint(qFloor((area.right() + 1) / scale) - 1, qFloor((area.bottom() + 1) / scale) - 1)};
}

// The screen's whole area and its work area in the X server's pixels. Qt keeps a screen's
// top-left corner in the X server's pixels and divides its size by the factor, rounded to whole
// pixels, which at a fractional factor (1280 / 3) may reach a pixel past the screen.
QRect nativeWorkArea(xcb_connection_t *connection, const QWidget *window) {
    const QRect root(QPoint(), rootSize(connection));
    const QScreen *screen = window->screen();
    const QRect logical = screen ? screen->geometry() : QRect();
    const qreal scale = window->devicePixelRatioF();
    const QRect whole = logical.isEmpty()
                            ? root
                            : QRect(logical.topLeft(), QSize(qFloor(logical.width() * scale),
                                                             qFloor(logical.height() * scale))) &
                                  root;
    const std::optional<QRect> desktop = desktopWorkArea(connection);
    const QRect work = desktop ? *desktop & whole : QRect();
    return work.isEmpty() ? whole : work;
}

// Where the window is on the screen and how large, as the X server has it.
std::optional<QRect> insideOnScreen(xcb_connection_t *connection, xcb_window_t window) {
    Owned<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, rootWindow(connection), 0, 0),
            nullptr),
        &std::free);
    Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!place || !geometry) return std::nullopt;
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

// ---- The dialog box's frame

void setProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                 xcb_atom_t type, const std::vector<uint32_t> &values) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, name, type, 32,
                        uint32_t(values.size()), values.data());
}

// Out of the task bar and the pager, like a dialog box owned by its main window: Qt has no word
// for it on X11. Said before the window is mapped, where Qt adds its own states (modal) to those
// it finds.
void skipTaskBar(xcb_connection_t *connection, xcb_window_t window) {
    const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE");
    std::vector<uint32_t> states = values32(connection, window, state, XCB_ATOM_ATOM, 64);
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t skip = atomNamed(connection, name);
        if (std::find(states.begin(), states.end(), skip) == states.end()) states.push_back(skip);
    }
    setProperty(connection, window, state, XCB_ATOM_ATOM, states);
}

// A title and a border, nothing else: Qt adds the system menu (the icon's place in the title
// bar) and resize handles to the close box it was asked for. The functions (move, close) stay
// Qt's.
void titleAndBorderOnly(xcb_connection_t *connection, xcb_window_t window) {
    constexpr uint32_t kDecorationsGiven = 1u << 1, kBorder = 1u << 1, kTitle = 1u << 3;
    const xcb_atom_t motif = atomNamed(connection, "_MOTIF_WM_HINTS");
    std::vector<uint32_t> hints = values32(connection, window, motif, motif, 64);
    hints.resize(5, 0);  // flags, functions, decorations, input mode, status
    hints[0] |= kDecorationsGiven;
    hints[2] = kBorder | kTitle;
    setProperty(connection, window, motif, motif, hints);
}

// The name the window manager gives itself, on the window it names in _NET_SUPPORTING_WM_CHECK.
std::string windowManagerName(xcb_connection_t *connection) {
    const std::vector<uint32_t> check =
        values32(connection, rootWindow(connection),
                 atomNamed(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 64);
    if (check.empty()) return {};
    return xcb::text8(connection, check[0], atomNamed(connection, "_NET_WM_NAME"),
                      atomNamed(connection, "UTF8_STRING"), 64);
}

// No icon at all, which most window managers leave out of the title bar (Qt would lend the box
// the program's); an empty one is drawn by some (icewm) as a black square. Openbox instead puts
// the owner's icon where a window has none, and leaves an empty one empty: there it gets one,
// 16 pixels of nothing a side.
void noIcon(xcb_connection_t *connection, xcb_window_t window) {
    const xcb_atom_t icon = atomNamed(connection, "_NET_WM_ICON");
    if (windowManagerName(connection) != "Openbox") {
        xcb_delete_property(connection, window, icon);
        return;
    }
    constexpr uint32_t kSide = 16;
    std::vector<uint32_t> empty(2 + kSide * kSide, 0);  // width, height, transparent pixels
    empty[0] = empty[1] = kSide;
    setProperty(connection, window, icon, XCB_ATOM_CARDINAL, empty);
}

// ---- The start-up notice

// The notice's messages go to the root window in pieces of 20 bytes, the first of one kind and
// the rest of another, the last holding the closing NUL.
void sendStartupMessage(xcb_connection_t *connection, const QByteArray &message) {
    const xcb_window_t root = rootWindow(connection);
    xcb_client_message_event_t event =
        clientMessage(connection, root, "_NET_STARTUP_INFO_BEGIN", 8);
    const xcb_atom_t more = atomNamed(connection, "_NET_STARTUP_INFO");
    const qsizetype length = message.size() + 1;
    for (qsizetype sent = 0; sent < length; sent += 20) {
        std::memset(event.data.data8, 0, sizeof event.data.data8);
        std::memcpy(event.data.data8, message.constData() + sent,
                    std::min<qsizetype>(20, length - sent));
        xcb_send_event(connection, false, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
        event.type = more;
    }
}

}  // namespace

// ---- Starting

void choosePlatform(int &argc, char **argv) {
    learnt().displayArgument = optionValue(argc, argv, "-display");
    // Qt takes -platform before QT_QPA_PLATFORM; taken off, it is one list with the fallback.
    QString chosen = takeOption(argc, argv, "-platform");
    if (chosen.isEmpty()) chosen = qEnvironmentVariable(kPlatformVariable);
    if (chosen.isEmpty()) chosen = platformsWhereUnnamed();
    learnt().tried = platformNames(chosen);
    learnt().fallbackAdded = !learnt().tried.contains(kFallback);
    if (waylandSocketTooLong()) {
        QStringList entries = chosen.split(QLatin1Char(';'));
        entries.removeIf(
            [](const QString &entry) { return isWayland(platformNames(entry).value(0)); });
        chosen = entries.join(QLatin1Char(';'));
    }
    if (learnt().fallbackAdded) chosen += QLatin1Char(';') + kFallback;
    qputenv(kPlatformVariable, chosen.toLocal8Bit());
}

QString noDisplayLine(const QStringList &qtSaid) {
    const Learnt &start = learnt();
    if (!start.fallbackAdded || QGuiApplication::platformName() != kFallback) return {};
    // A display that was not named is worth the line only where none was.
    QStringList displays;
    for (const QString &platform : start.tried)
        if (!displayNamed(platform).isEmpty() || !(isX11(platform) || isWayland(platform)))
            displays << triedDisplay(platform);
    if (displays.isEmpty())
        displays << (start.tried.isEmpty() ? QStringLiteral("a display")
                                           : triedDisplay(start.tried.constFirst()));
    const auto answering = std::find_if(start.tried.cbegin(), start.tried.cend(), displayAnswers);
    if (answering != start.tried.cend()) {
        const QString plugin = pluginRefusal(*answering);
        return QStringLiteral("Qt's platform '%1' could not start on %2: %3")
            .arg(shownValue(*answering), namedDisplay(*answering),
                 // The library that failed comes last, after the plugin's path.
                 plugin.isEmpty() ? qtWords(qtSaid) : printable(plugin, 400));
    }
    return QStringLiteral("cannot open %1; start the game from a desktop session")
        .arg(displays.join(QLatin1String(" nor ")));
}

QString displayStartedOn() { return triedDisplay(QGuiApplication::platformName()); }

QString noBusThreadLine() {
    static QStringList critical;
    static QtMessageHandler passOn = nullptr;
    critical.clear();
    passOn = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                critical << text;
            else
                passOn(type, context, text);
        });
    // The thread starts with Qt's first word on D-Bus; forgetting a connection never made is one
    // that connects nowhere. Qt says nothing there unless the thread could not start.
    QDBusConnection::disconnectFromBus(QStringLiteral("zolvenda-no-connection"));
    qInstallMessageHandler(passOn);
    if (critical.isEmpty()) return {};
    return QStringLiteral(
               "Qt could not start the thread of its D-Bus connections, which the "
               "screen readers' bridge waits for: %1")
        .arg(qtWords(critical));
}

bool displayLost() {
    xcb_connection_t *connection = xcb::connection();
    return connection && xcb_connection_has_error(connection);
}

// Qt takes the notice's id from the environment as it starts, and forgets it there.
void learnStartupNotice() {
    if (learnt().startupId.isEmpty()) learnt().startupId = qgetenv("DESKTOP_STARTUP_ID");
}

void endStartupNotice() {
    if (learnt().startupId.isEmpty()) return;
    const QByteArray message = "remove: ID=" + learnt().startupId;
    learnt().startupId.clear();
    if (xcb_connection_t *connection = xcb::connection()) {
        sendStartupMessage(connection, message);
        xcb_flush(connection);
        return;
    }
    const QString display = xDisplay();
    if (display.isEmpty()) return;
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (!xcb_connection_has_error(connection)) {
        sendStartupMessage(connection, message);
        // A round trip: the server has sent the messages on before the connection closes.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    xcb_disconnect(connection);
}

// ---- Frames

bool tellsFrames() { return xcb::connection() != nullptr; }

std::optional<DesktopFrame> managedFrame(const QWidget *widget) {
    QWindow *window = widget->windowHandle();
    xcb_connection_t *connection = xcb::connection();
    if (!connection || !window || !window->handle()) return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const std::optional<QMargins> margins = frameExtents(connection, id);
    const std::optional<QRect> inside = insideOnScreen(connection, id);
    if (!margins || !inside) return std::nullopt;
    // The X server counts in device pixels, the window in its own; Qt keeps the top-left corner of
    // the window's screen in the X server's.
    const qreal scale = window->devicePixelRatio();
    const QPoint origin = window->screen() ? window->screen()->geometry().topLeft() : QPoint();
    const QMargins frame(qRound(margins->left() / scale), qRound(margins->top() / scale),
                         qRound(margins->right() / scale), qRound(margins->bottom() / scale));
    const QPoint insideAt = origin + QPoint(qRound((inside->x() - origin.x()) / scale),
                                            qRound((inside->y() - origin.y()) / scale));
    const QSize size(qRound(inside->width() / scale), qRound(inside->height() / scale));
    return DesktopFrame{frame, insideAt - QPoint(frame.left(), frame.top()), size};
}

std::optional<FrameInPixels> managedFrameInPixels(const QWidget *widget) {
    QWindow *window = widget->windowHandle();
    xcb_connection_t *connection = xcb::connection();
    if (!window || !window->handle() || !connection) return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const std::optional<QMargins> margins = frameExtents(connection, id);
    if (!margins) return std::nullopt;
    return FrameInPixels{*margins, nativeWorkArea(connection, widget),
                         staticGravity(connection, id)};
}

// The answer is a property the window manager sets on the window; it comes within a few
// milliseconds, and a window manager that never answers costs the first showing half a second.
// Fluxbox answers only a question about the root window, on the root window: its answer is
// moved to the window it was meant for, where Fluxbox sets the same once it frames the window.
bool askFrameBeforeMapping(QWidget *widget) {
    xcb_connection_t *connection = xcb::connection();
    if (!connection || !widget->windowHandle()) return false;
    const auto window = xcb_window_t(widget->winId());
    if (frameExtents(connection, window)) return true;
    if (!windowManagerSupports(connection, "_NET_REQUEST_FRAME_EXTENTS")) return false;
    const bool onRoot = windowManagerName(connection) == "Fluxbox";
    const xcb_window_t answered = onRoot ? rootWindow(connection) : window;
    requestFrameExtents(connection, answered);
    const QDeadlineTimer deadline(500);
    while (!frameExtents(connection, answered)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(1);
    }
    if (onRoot) moveFrameExtents(connection, answered, window);
    return true;
}

void placeInPixels(QWidget *widget, const QPoint &at, const QSize &inside) {
    xcb_connection_t *connection = xcb::connection();
    if (!connection || !widget->windowHandle()) return;
    const uint32_t values[] = {uint32_t(at.x()), uint32_t(at.y()), uint32_t(inside.width()),
                               uint32_t(inside.height())};
    xcb_configure_window(connection, xcb_window_t(widget->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}

bool restoresMinimised() { return !isWayland(QGuiApplication::platformName()); }

bool bindsEnlargedSize() { return isWayland(QGuiApplication::platformName()); }

// ---- Screens

ScreenAreas screenAreas(const QScreen *screen) {
    if (!screen) return {};
    const ScreenAreas qt{screen->geometry(), screen->availableGeometry()};
    xcb_connection_t *connection = xcb::connection();
    if (!connection) return {qt.whole, qt.work.isEmpty() ? qt.whole : qt.work};
    const std::optional<QRect> desktop = desktopWorkArea(connection);
    if (qt.whole.isEmpty()) {
        // Qt's one screen where RandR lists no monitor: the X screen, from its origin.
        const qreal scale = screen->devicePixelRatio();
        const QRect whole = scaledDown(QRect(QPoint(), rootSize(connection)), scale);
        const QRect work = desktop ? scaledDown(*desktop, scale) & whole : QRect();
        return {whole, work.isEmpty() ? whole : work};
    }
    if (!desktop || qt.work.isEmpty()) return {qt.whole, qt.whole};
    return qt;
}

void frameAsDialog(QWidget *dialog) {
    xcb_connection_t *connection = xcb::connection();
    if (!connection) return;
    const auto window = xcb_window_t(dialog->winId());
    skipTaskBar(connection, window);
    titleAndBorderOnly(connection, window);
    noIcon(connection, window);
    xcb_flush(connection);
}

}  // namespace vcl::windowsystem
