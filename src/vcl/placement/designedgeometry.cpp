// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/designedgeometry.h"

#include <QWidget>

#include "placement/fixedgeometry.h"
#include "placement/framefit.h"
#include "placement/workarea.h"

namespace vcl {

namespace {

// A form is designed by its outer size unless it names the size of its inside.
bool byOuterFrame(const DesignedGeometry &designed) {
    return designed.client.width() <= 0 && designed.outer.width() > 0 &&
           designed.outer.height() > 0;
}

// The designed outer frame or, where the screen's work area cannot hold it, as much of it as
// fits there. It is fitted once, as the window is built: a later change of the work area would
// otherwise give the window a size that does not belong to its place.
QRect fittedFrame(const DesignedGeometry &designed) {
    if (!byOuterFrame(designed)) return designed.outer;
    return fitInside(designed.outer, workAreaAt(designed.outer.topLeft()));
}

// Until the desktop has framed the window, a designed outer size is its inside (see
// FrameFitting).
void applyGeometry(QWidget *window, const DesignedGeometry &designed, const QRect &outer,
                   const QWidget *menuBar) {
    if (designed.client.width() > 0 && designed.client.height() > 0) {
        const int menuHeight = menuBar ? menuBar->sizeHint().height() : 0;
        window->resize(designed.client.width(), designed.client.height() + menuHeight);
    } else if (designed.outer.width() > 0 && designed.outer.height() > 0) {
        window->resize(outer.size());
    }
    if (designed.fixedSize) {
        window->setFixedSize(window->size());
        new KeepFixedGeometry(window);
    }
    window->move(outer.topLeft());
}

}  // namespace

void placeAsDesigned(QWidget *window, const DesignedGeometry &designed, const QWidget *menuBar) {
    const QRect outer = fittedFrame(designed);
    applyGeometry(window, designed, outer, menuBar);
    const int menuHeight = menuBar ? menuBar->sizeHint().height() : 0;
    if (byOuterFrame(designed))
        new FrameFitting(window, designed.outer, designed.controls + QSize(0, menuHeight));
}

}  // namespace vcl
