// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "graphics/graphics.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// Only black on white and white on black come this near the ratio's top, 21.
constexpr qreal kHighContrast = 19.5;

// One choice for the whole program, written by adoptColourScheme and read by setPaletteColor;
// widgets coloured before a change are not revisited.
ColourScheme chosenScheme = ColourScheme::desktop;

// Relative luminance: each sRGB channel is made linear, then weighted by how bright it looks. The
// weights add up to 1, so black gives 0 and white gives 1.
qreal luminance(const QColor &colour) {
    const auto linear = [](qreal channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Relies on the order of the enumeration: the fixed colours must stand together from clBlack to
// clWhite, with clDefault and the scheme colours outside that range.
bool isFixed(TColor color) { return color >= TColor::clBlack && color <= TColor::clWhite; }

}  // namespace

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero: white on
// black gives 1.05 / 0.05 = 21, and two equal colours give 1.
qreal contrastRatio(const QColor &one, const QColor &other) {
    const qreal a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// High contrast is tested first, since a white-on-black desktop would otherwise pass for a merely
// dark one. White text on a 0x202020 face has a ratio of about 16.3, below the limit, and its face
// is darker than its text, so it gets classicLight. Black text on 0xefefef, about 18.3, stays with
// desktop.
ColourScheme schemeFor(const QPalette &desktop, const QString &styleName) {
    const QColor text = desktop.color(QPalette::WindowText);
    const QColor face = desktop.color(QPalette::Window);
    if (styleName.contains(QLatin1String("highcontrast"), Qt::CaseInsensitive) ||
        contrastRatio(text, face) >= kHighContrast)
        return ColourScheme::forced;
    return luminance(face) < luminance(text) ? ColourScheme::classicLight : ColourScheme::desktop;
}

QPalette classicLightPalette() {
    const QColor face(0xef, 0xef, 0xef), white(Qt::white), black(Qt::black);
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window; they set these roles for all colour groups.
    QPalette palette(black, face, white, QColor(0x9f, 0x9f, 0x9f), QColor(0xb8, 0xb8, 0xb8), black,
                     white, white, face);
    palette.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
    palette.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xff, 0x00, 0xff));
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 0x80));
    // The disabled colours must come last: setColor without a group writes to every group and
    // would overwrite them, as the Shadow set above would replace the disabled one.
    const QColor greyed(0xbe, 0xbe, 0xbe);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        palette.setColor(QPalette::Disabled, role, greyed);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(0xb1, 0xb1, 0xb1));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return palette;
}

// The desktop scheme only records the choice and leaves the application's palette as it stands.
void adoptColourScheme(ColourScheme scheme) {
    chosenScheme = scheme;
    if (scheme == ColourScheme::classicLight) {
        QApplication::setPalette(classicLightPalette());
    } else if (scheme == ColourScheme::forced) {
        QPalette palette = QApplication::palette();
        // Inactive windows get the active colours, so that the contrast is not lost when a window
        // loses the focus. The disabled group keeps its own.
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setColor(QPalette::Inactive, QPalette::ColorRole(role),
                             palette.color(QPalette::Active, QPalette::ColorRole(role)));
        QApplication::setPalette(palette);
    }
}

ColourScheme colourScheme() { return chosenScheme; }

// Fixed colours ignore the palette; scheme colours are read from its current colour group. The
// switch has no default, so a compiler can warn of an enumerator left out.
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
    // Reached only by a value outside the enumeration; like clDefault it gives an invalid colour.
    return {};
}

// Returning early leaves the role unset on the widget, which goes on inheriting it. Under the
// forced scheme clNavy is dropped this way, as a fixed colour might not be readable on the user's
// background, while clBtnFace is still applied because it comes from the user's palette.
void setPaletteColor(QWidget *widget, QPalette::ColorRole role, TColor color) {
    if (color == TColor::clDefault) return;
    if (chosenScheme == ColourScheme::forced && isFixed(color)) return;
    QPalette palette = widget->palette();
    // The colour is looked up before the role is changed, so a scheme colour comes from the
    // widget's palette as it was.
    palette.setColor(role, colorValue(color, palette));
    widget->setPalette(palette);
}

// A pixel size replaces any point size in the font, so the height no longer depends on the
// screen's resolution setting.
void setFontHeight(QWidget *widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// Registered from the resource's own bytes, which live as long as the program: no copy, no
// file. A second application object registers it once more only if the first one's is gone.
void registerFontSubstitutes() {
    // Kept between calls; a failed registration leaves it at -1, and the next call tries again.
    static int id = -1;
    if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        const QResource font(QStringLiteral(":/fonts/zolvenda-pgothic.ttf"));
        const QByteArray data =
            font.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(font.data()), font.size())
                : font.uncompressedData();
        id = QFontDatabase::addApplicationFontFromData(data);
    }
    // Asked anew on every call, since the family name comes from the font data and is empty if
    // registration failed; then no substitution is made.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        QFont::insertSubstitution(QString::fromUtf16(kWindowFontFamily), families.first());
}

}  // namespace vcl
