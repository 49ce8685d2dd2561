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

// How the program takes the desktop's colour scheme. The fixed colours were chosen for the light
// faces of the classic scheme: on a dark one navy and maroon text is all but invisible. A program
// of this kind keeps its light faces under a dark desktop, as it does under Windows' dark mode;
// under a high-contrast desktop the player asked for the scheme's own colours everywhere, and
// the fixed ones give way to them, as Windows' high-contrast modes make every colour a system one.
enum class ColourScheme {
    desktop,       // the desktop's scheme, light: the faces the fixed colours were chosen for
    classicLight,  // a dark scheme: the program keeps the classic scheme's light faces
    forced,        // a high-contrast scheme: its own colours stand in for the fixed ones
};
Q_ENUM_NS(ColourScheme)

// The scheme a desktop palette and the name of the style that draws with it call for. A style
// says it is a high-contrast one by its name (Adwaita-HighContrast); a palette, by its window text
// at the extremes of contrast with its face, where only high-contrast schemes go (Windows'
// black and white ones).
ColourScheme schemeFor(const QPalette &desktop, const QString &styleName);

// The classic scheme's light faces: the light palette of Qt's own style, Fusion, which a light
// desktop shows the game with.
QPalette classicLightPalette();

// Takes the scheme for the program once its style is set: the classic palette where the
// desktop's is dark; under a high-contrast one, a window in the background keeps the colours it
// has in front (a style may dim its texts there, below what the player asked for).
void adoptColourScheme(ColourScheme scheme);
ColourScheme colourScheme();

// The WCAG contrast ratio of two colours, 1 to 21.
qreal contrastRatio(const QColor &one, const QColor &other);

// The colour behind a name; scheme colours come from the palette, clDefault gives an invalid
// colour.
QColor colorValue(TColor color, const QPalette &palette);

// Paints `role` of the widget's palette in the colour; clDefault leaves the palette alone, and
// so does a fixed colour under a high-contrast scheme.
void setPaletteColor(QWidget *widget, QPalette::ColorRole role, TColor color);

// Gives the widget a character height of `pixels`, keeping the rest of its font.
void setFontHeight(QWidget *widget, int pixels);

// The family every window asks for. Where it is not installed, the gothic of the same widths
// that the program carries stands in for it; registering that one needs the application object.
inline constexpr char16_t kWindowFontFamily[] = u"ＭＳ Ｐゴシック";
void registerFontSubstitutes();

}  // namespace vcl
