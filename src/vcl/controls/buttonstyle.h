// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The look of the push buttons: the desktop's own style, with the focus mark a player of the
// game's desktop expects on the button that has the keyboard focus.
#pragma once

class QWidget;

namespace vcl {

// Gives every push button of the form that look; the style lives as long as the form.
void UseButtonStyle(QWidget *form);

}  // namespace vcl
