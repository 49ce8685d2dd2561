// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Colours by their VCL names, and the window font.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>

class QWidget;

namespace vcl {
Q_NAMESPACE

// The colours a window description may name: the fixed ones and those of the desktop's scheme.
// clDefault leaves the control the colour it would have without a setting of its own.
enum class TColor {
    clDefault,
    clBlack,
    clMaroon,
    clGreen,
    clOlive,
    clNavy,
    clPurple,
    clTeal,
    clGray,
    clSilver,
    clRed,
    clLime,
    clYellow,
    clBlue,
    clFuchsia,
    clAqua,
    clWhite,
    clBtnFace,
    clWindowText,
    cl3DLight,
    clBtnHighlight,
    clBtnShadow,
    clBtnText,
    clWindow,
};
Q_ENUM_NS(TColor)

// The colour behind a name; scheme colours come from the palette, clDefault gives an invalid
// colour.
QColor colorValue(TColor color, const QPalette &palette);

// Paints `role` of the widget's palette in the colour; clDefault leaves the palette alone.
void setPaletteColor(QWidget *widget, QPalette::ColorRole role, TColor color);

// Gives the widget a character height of `pixels`, keeping the rest of its font.
void setFontHeight(QWidget *widget, int pixels);

// The family every window asks for. Where it is not installed, the gothic of the same widths
// that the program carries stands in for it; registering that one needs the application object.
inline constexpr char16_t kWindowFontFamily[] = u"ＭＳ Ｐゴシック";
void registerFontSubstitutes();

}  // namespace vcl
