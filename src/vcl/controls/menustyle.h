// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The look of the menu bar and its menus: the desktop's own style, with the two things a player
// of the game's desktop expects from its menus.
#pragma once

class QMenuBar;

namespace vcl {

// Gives the menu bar and every menu under it that look; the style lives as long as the bar.
void UseMenuStyle(QMenuBar *menuBar);

}  // namespace vcl
