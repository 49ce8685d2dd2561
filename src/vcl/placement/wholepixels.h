// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// A window at a fractional scale painted to its last pixel. Qt paints a window in whole pixels
// of its own, as many of the screen's as those round to; a window whose size on the screen is
// not that of a whole number of them keeps its last column or row unpainted (1761 pixels at 2.5
// are 704 of Qt's, which cover 1760). Qt offers the window manager steps of one of its pixels,
// rounded to the screen's (3 at 2.5), so a window manager that sizes the window in those steps
// lands on such a size as often as not.
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace vcl {

// The fewest of the window's pixels that are a whole number of the screen's at `scale` (one at
// whole scales, two at 2.5, four at 1.25), or 0 where that would be a coarse step.
int wholeStep(qreal scale);

// The size in screen pixels nearest `inside` that Qt paints whole at `scale`: a whole number of
// steps, no larger than `largest` (also in screen pixels).
QSize paintedWhole(QSize inside, qreal scale, QSize largest);

// Offers the window manager steps of the fewest of the window's pixels that are a whole number
// of the screen's (two at 2.5: five of the screen's), each time the window is shown, so that
// every size it steps to is painted whole.
class WholePixelSteps : public QObject {
    Q_OBJECT

  public:
    // Watches `window`, which owns it.
    explicit WholePixelSteps(QWidget *window);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vcl
