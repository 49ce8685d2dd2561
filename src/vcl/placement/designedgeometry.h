// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Where a form opens and how large, as its description designs it: by its outer frame (Left,
// Top, Width, Height) or, where ClientWidth and ClientHeight are given instead, by the size of
// its inside below the menu bar.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace vcl {

struct DesignedGeometry {
    QRect outer;             // Left, Top, Width, Height
    QSize client;            // ClientWidth, ClientHeight
    bool fixedSize = false;  // a dialog's frame, which the player cannot resize
    QSize controls;          // how far the controls reach in the area below the menu bar
};

// Sizes and places `window` as designed, once, as it is built. A window designed by its outer
// frame opens with an inside that holds its controls, in a frame of the designed size or, where
// the desktop's frame takes more than the design left it, that much larger (FrameFitting); it
// takes as much of that as the screen's work area holds (the controls keep their places and the
// smaller window gets its scroll bars).
// `menuBar`, where the window has one, stands above the inside that ClientHeight designs.
void placeAsDesigned(QWidget *window, const DesignedGeometry &designed, const QWidget *menuBar);

}  // namespace vcl
