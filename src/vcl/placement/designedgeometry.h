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
};

// Sizes and places `window` as designed, once, as it is built. A window designed by its outer
// frame takes as much of it as the screen's work area holds (the controls keep their places and
// the smaller window gets its scroll bars), and once the desktop has framed it, the inside is
// fitted so that the frame has that size (FrameFitting).
// `menuBar`, where the window has one, stands above the inside that ClientHeight designs.
void placeAsDesigned(QWidget *window, const DesignedGeometry &designed, const QWidget *menuBar);

}  // namespace vcl
