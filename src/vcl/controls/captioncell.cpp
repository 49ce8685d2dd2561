// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/captioncell.h"

// Holds captions as plain text, never rich text, and lets a subclass react to a change before
// listeners hear of it.
TCaptionCell::TCaptionCell(QWidget *parent) : Captioned(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

void TCaptionCell::setCaption(const String &caption) {
    // Taken before setText replaces it, since the signal carries the old caption.
    const String previous = text();
    if (caption != previous) {
        setText(caption);
        captionChanged();
    }
    emit CaptionAssigned(previous);
}
