// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The window system where Qt's platform does it all (Windows): one platform, which opens its
// desktop or nothing does; frames as Qt reports them; a dialog's frame from its window flags
// and its owner.
#include "windowsystem/windowsystem.h"

namespace vcl::windowsystem {

void ChoosePlatform(int &, char **) {}

QString NoDisplayLine(const QStringList &) { return {}; }

bool DisplayLost() { return false; }

void LearnStartupNotice() {}

void EndStartupNotice() {}

bool TellsFrames() { return false; }

std::optional<DesktopFrame> ManagedFrame(const QWidget *) { return std::nullopt; }

std::optional<FrameInPixels> ManagedFrameInPixels(const QWidget *) { return std::nullopt; }

void PlaceInPixels(QWidget *, const QPoint &, const QSize &) {}

void FrameAsDialog(QWidget *) {}

}  // namespace vcl::windowsystem
