// Colours by their desktop-scheme and fixed names, and the window font.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

namespace vcl {

// The colour behind a name such as "clTeal" or "clBtnFace"; scheme colours come from the
// palette. An unknown name gives an invalid colour.
QColor ColorFromName(const QString &name, const QPalette &palette);

// Paints `role` of the widget's palette in the named colour.
void SetPaletteColor(QWidget *widget, QPalette::ColorRole role, const QString &name);

// Gives the widget a character height of `pixels`, keeping the rest of its font.
void SetFontHeight(QWidget *widget, int pixels);

// The family every window asks for. Where it is not installed, the gothic of the same widths
// that the program carries stands in for it; registering that one needs the application object.
inline constexpr char16_t kWindowFontFamily[] = u"ＭＳ Ｐゴシック";
void RegisterFontSubstitutes();

}  // namespace vcl
