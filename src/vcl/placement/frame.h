// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What the desktop's frame around a window is, and where it stands. The window system tells us
// some time after the window is first shown; a part that needs it derives from FrameWatcher and
// hears of it in framed().
#pragma once

#include <QObject>
#include <QRect>

#include <optional>

#include "windowsystem/windowsystem.h"

class QShowEvent;
class QWidget;

namespace vcl {

using windowsystem::DesktopFrame;

// The frame around the top-level `window` now, or nothing while the desktop has not framed it.
// On X11 both come from the window manager's _NET_FRAME_EXTENTS and the X server's own idea of
// where the window is: what Qt 6.4 itself reports may, while the window is being framed, be a
// frame with its sides mixed up, or the place the window was asked to go to rather than where
// it went.
std::optional<DesktopFrame> frameOf(const QWidget *window);

// Before the top-level `window` is first shown: the frame the desktop is going to give it, where
// the desktop can tell it that early (see windowsystem::askFrameBeforeMapping).
std::optional<QMargins> frameBeforeShowing(QWidget *window);

// The outer size of a window designed as `designed` whose inside must hold `content`, in a frame
// of `frame`: the designed size, grown by as much as the frame takes beyond what the design left
// it.
QSize outerHolding(const QSize &designed, const QSize &content, const QMargins &frame);

// Makes the framed top-level `window` the `designed` outer frame (in the window's own pixels),
// grown where its inside would not hold `content`, kept inside the screen's work area, to the
// pixel of the screen: at a fractional scale, or with a frame thinner than one of the window's
// pixels, Qt's own geometry in the window's pixels can only come near it. False where the window
// system offers no such way (not X11, or not framed yet), and at scale 1, where Qt's geometry is
// the screen's.
bool fitOuterFrameInPixels(QWidget *window, const QRect &designed, const QSize &content);

// Places the framed top-level `window`'s inside at `inside`, in the window's own pixels. Qt asks
// nothing of the window system where it believes the window stands there already, and the word
// it goes by may be a window manager's mistake (icewm tells a window moved by its inside that it
// stands a title bar's height lower than it does): there the window system is asked directly.
void placeInsideAt(QWidget *window, const QRect &inside);

class FrameWatcher : public QObject {
    Q_OBJECT

  public:
    // Watches `window`, which owns the watcher.
    explicit FrameWatcher(QWidget *window);

  protected:
    QWidget *window() const { return window_; }
    // Each time the frame may have become known or changed, once it is known.
    virtual void framed(const DesktopFrame &frame) = 0;
    // Before the window is shown, so that a move lands before it is mapped.
    virtual void showing(const QShowEvent &) {}
    virtual void hidden() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void check_();

    QWidget *window_;
};

// Asks the window system for a dialog box's frame (windowsystem::frameAsDialog) at every
// showing of `dialog`, which owns the watcher: the Show event comes before the window is mapped,
// when the window manager reads it.
class DialogFrame : public QObject {
  public:
    explicit DialogFrame(QWidget *dialog);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vcl
