// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/image.h"

#include <QPainter>

TImage::TImage(QWidget *parent) : QLabel(parent) {}

// Only marks the old picture as out of date; picture() loads the new file when it is next called,
// at the latest by the next paint.
void TImage::setPicture(const QString &file) {
    file_ = file;
    read_ = false;
    update();
}

QPixmap TImage::picture() const {
    if (!read_) {
        picture_ = file_.isEmpty() ? QPixmap() : QPixmap(file_);
        // Set also when the pixmap came out null, so an unreadable file is not tried again at each
        // paint.
        read_ = true;
    }
    return picture_;
}

void TImage::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void TImage::paintEvent(QPaintEvent *) {
    const QPixmap shown = picture();
    if (shown.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (stretch_)
        painter.drawPixmap(rect(), shown);
    else
        painter.drawPixmap(0, 0, shown);
}
