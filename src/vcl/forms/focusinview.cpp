// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "forms/focusinview.h"

#include <QFocusEvent>
#include <QScrollArea>

namespace vcl {

FocusInView::FocusInView(QScrollArea *area) : QObject(area), area_(area) {
    if (!area->widget()) return;
    for (QWidget *control : area->widget()->findChildren<QWidget *>())
        control->installEventFilter(this);
}

// The keyboard moves the focus as Tab does, forwards or backwards, arrows included.
bool FocusInView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        area_->ensureWidgetVisible(static_cast<QWidget *>(watched), 0, 0);
    return false;
}

}  // namespace vcl
