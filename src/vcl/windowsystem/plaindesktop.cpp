// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The window system where Qt's platform does it all (Windows): one platform, which opens its
// desktop or nothing does; frames as Qt reports them; a dialog's frame from its window flags
// and its owner.
#include "windowsystem/windowsystem.h"

#include <QScreen>

namespace vcl::windowsystem {

void choosePlatform(int &, char **) {}

QString noDisplayLine(const QStringList &) { return {}; }

QString displayStartedOn() { return QStringLiteral("the desktop"); }

QString noBusThreadLine() { return {}; }

bool displayLost() { return false; }

void learnStartupNotice() {}

void endStartupNotice() {}

bool tellsFrames() { return false; }

std::optional<DesktopFrame> managedFrame(const QWidget *) { return std::nullopt; }

bool askFrameBeforeMapping(QWidget *) { return false; }

std::optional<FrameInPixels> managedFrameInPixels(const QWidget *) { return std::nullopt; }

void placeInPixels(QWidget *, const QPoint &, const QSize &) {}

bool restoresMinimised() { return true; }

bool bindsEnlargedSize() { return false; }

ScreenAreas screenAreas(const QScreen *screen) {
    if (!screen) return {};
    const QRect work = screen->availableGeometry();
    return {screen->geometry(), work.isEmpty() ? screen->geometry() : work};
}

void frameAsDialog(QWidget *) {}

}  // namespace vcl::windowsystem
