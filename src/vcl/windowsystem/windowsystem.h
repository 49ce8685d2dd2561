// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What the layer asks of the window system beyond Qt, in one place: on X11 and Wayland desktops
// (unixdesktop.cpp) the choice of Qt's platform, the display a start could not open, the window
// manager's word on frames and the launcher's start-up notice; elsewhere (plaindesktop.cpp,
// Windows) Qt's own platform does all of it, and these do nothing.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QScreen;
class QWidget;

namespace vcl::windowsystem {

// ---- Starting

// Before Qt starts. The platforms Qt is to try, in order: the one the player names (-platform,
// which is taken off the command line, or QT_QPA_PLATFORM) as given, or else X11 before Wayland
// where the session offers both; Qt's minimal platform last, so that a start without a display
// comes back to the program rather than ending in Qt's abort. Reads -display, which Qt takes.
void choosePlatform(int &argc, char **argv);

// Once Qt has started: where it started none of the platforms tried, the line that says which
// display could not be opened, with `qtSaid` (what Qt said meanwhile) where the display itself
// answered; empty where Qt started on one.
QString noDisplayLine(const QStringList &qtSaid);

// The display Qt has started on, as the start-up lines name it ("the display ':0'").
QString displayStartedOn();

// Once Qt has started on a display, before any window is built: where Qt could not start the
// thread its D-Bus connections run in, the line that says so, with Qt's words; empty where it
// started. The screen readers' bridge connects to the session bus as the first window is built,
// and without that thread it would wait for ever.
QString noBusThreadLine();

// Qt's connection to its display has broken.
bool displayLost();

// The launcher's start-up notice (its busy cursor) is completed, for a program that ends before
// it shows a window; Qt completes it when the first window is shown. Call first at start-up, to
// learn the notice, and again at such an end.
void learnStartupNotice();
void endStartupNotice();

// ---- Frames

struct DesktopFrame {
    QMargins margins;  // how thick the frame is on each side
    QPoint topLeft;    // where its outer top-left corner is on the screen
    QSize inside;      // how large the window inside it is
};

// Whether the window manager's own word on frames is there to be read (X11); elsewhere Qt's
// report is what there is.
bool tellsFrames();
// The frame the window manager gives the top-level `window`, as it tells it, or nothing while it
// has not told it.
std::optional<DesktopFrame> managedFrame(const QWidget *window);

// Before the top-level `window` is first mapped: asks the window manager for the frame it is
// going to give it, which managedFrame and managedFrameInPixels then tell, and waits a moment
// for the answer. False where the window manager cannot be asked or did not answer.
bool askFrameBeforeMapping(QWidget *window);

// The frame and the screen's work area in the screen's own pixels, where the window system
// places windows in them: Qt's geometry in the window's pixels can only come near a place at a
// fractional scale. Nothing where it does not, or the window is not framed yet.
struct FrameInPixels {
    QMargins margins;
    QRect workArea;
    bool placedByInside;  // a move places the inside, not the frame (static gravity)
};
std::optional<FrameInPixels> managedFrameInPixels(const QWidget *window);
// Moves and sizes the window in the screen's pixels: `at` as FrameInPixels says it is placed.
void placeInPixels(QWidget *window, const QPoint &at, const QSize &inside);

// Whether a window the desktop has minimised is shown again by asking for its normal state: on
// Wayland no desktop can be asked to, and only a new window is shown.
bool restoresMinimised();

// Whether a maximised or full-screen window must take the size the desktop gives it: a Wayland
// compositor may end a program whose window is not of that size; an X window manager only asks.
bool bindsEnlargedSize();

// ---- Screens

// A screen's whole area and its work area (the part the desktop's panels leave free), in Qt's
// logical pixels: Qt's, except where Qt's cannot be the screen's. An X screen whose RandR lists
// no monitor Qt knows as empty: there it is the X screen's own size. A work area that is empty,
// or does not lie within the X screen (one left from another size of the screen), is none: the
// work area is the whole screen. Both are empty without a screen.
struct ScreenAreas {
    QRect whole;
    QRect work;
};
ScreenAreas screenAreas(const QScreen *screen);

// Asks the window manager for a dialog box's frame as the game's desktop draws it, before each
// showing: a title and a close box, no icon, no button of its own in the task bar.
void frameAsDialog(QWidget *dialog);

}  // namespace vcl::windowsystem
