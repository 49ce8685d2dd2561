// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Icons drawn from pixel art: every size and screen scale is made from the one small picture
// by repeating its pixels, never by blending them, so edges stay hard.
#pragma once

#include <QIcon>
#include <QString>

namespace vcl {

// An icon of the picture in `path` (any image Qt reads, typically XPM).
QIcon pixelArtIcon(const QString &path);
QIcon pixelArtIcon(const QPixmap &picture);

}  // namespace vcl
