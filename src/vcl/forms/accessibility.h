// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// How screen readers see and hear the windows. Names and descriptions come from the window
// descriptions (accessibleName, accessibleDescription); what a cell shows is its text.
#pragma once

#include <QString>

class QWidget;

namespace vcl {

// Lets screen readers see labels and panels as named cells with their caption as text.
// Call once before any window is built.
void installAccessibility();

// Speaks the game's news: whenever a handler has assigned captions to the cells of `window`
// whose Announce setting is on, those cells' names and captions become the name of the
// window's notification (an accessible object out of sight), which is then shown to screen
// readers, and they read it out at once.
void attachAnnouncer(QWidget *window);

}  // namespace vcl
