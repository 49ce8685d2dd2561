// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "graphics/graphics.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QWidget>

namespace vcl {

QColor colorValue(TColor color, const QPalette &palette) {
    switch (color) {
        case TColor::clDefault:
            return {};
        case TColor::clBlack:
            return QColor::fromRgb(0x000000);
        case TColor::clMaroon:
            return QColor::fromRgb(0x800000);
        case TColor::clGreen:
            return QColor::fromRgb(0x008000);
        case TColor::clOlive:
            return QColor::fromRgb(0x808000);
        case TColor::clNavy:
            return QColor::fromRgb(0x000080);
        case TColor::clPurple:
            return QColor::fromRgb(0x800080);
        case TColor::clTeal:
            return QColor::fromRgb(0x008080);
        case TColor::clGray:
            return QColor::fromRgb(0x808080);
        case TColor::clSilver:
            return QColor::fromRgb(0xC0C0C0);
        case TColor::clRed:
            return QColor::fromRgb(0xFF0000);
        case TColor::clLime:
            return QColor::fromRgb(0x00FF00);
        case TColor::clYellow:
            return QColor::fromRgb(0xFFFF00);
        case TColor::clBlue:
            return QColor::fromRgb(0x0000FF);
        case TColor::clFuchsia:
            return QColor::fromRgb(0xFF00FF);
        case TColor::clAqua:
            return QColor::fromRgb(0x00FFFF);
        case TColor::clWhite:
            return QColor::fromRgb(0xFFFFFF);
        case TColor::clBtnFace:
            return palette.color(QPalette::Button);
        case TColor::clWindowText:
            return palette.color(QPalette::WindowText);
        case TColor::cl3DLight:
            return palette.color(QPalette::Midlight);
        case TColor::clBtnHighlight:
            return palette.color(QPalette::Light);
        case TColor::clBtnShadow:
            return palette.color(QPalette::Dark);
        case TColor::clBtnText:
            return palette.color(QPalette::ButtonText);
        case TColor::clWindow:
            return palette.color(QPalette::Base);
    }
    return {};
}

void setPaletteColor(QWidget *widget, QPalette::ColorRole role, TColor color) {
    if (color == TColor::clDefault) return;
    QPalette palette = widget->palette();
    palette.setColor(role, colorValue(color, palette));
    widget->setPalette(palette);
}

void setFontHeight(QWidget *widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// Registered from the resource's own bytes, which live as long as the program: no copy, no
// file. A second application object registers it once more only if the first one's is gone.
void registerFontSubstitutes() {
    static int id = -1;
    if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        const QResource font(QStringLiteral(":/fonts/zolvenda-pgothic.ttf"));
        const QByteArray data =
            font.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(font.data()), font.size())
                : font.uncompressedData();
        id = QFontDatabase::addApplicationFontFromData(data);
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        QFont::insertSubstitution(QString::fromUtf16(kWindowFontFamily), families.first());
}

}  // namespace vcl
