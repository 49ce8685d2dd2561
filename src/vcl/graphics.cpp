/*
 * Turns colour names into colours, applies them and font heights to widgets, and makes the
 * program's own font stand in for the window font. Names are looked up first in a table of fixed
 * values, then in one of palette roles, so the second kind follows the palette passed in. The
 * widget setters copy the palette or font, change one property and set the copy back. Font
 * registration is separate and keeps its id between calls.
 */
#include "vcl/graphics.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QWidget>

namespace vcl {

namespace {

struct NamedColor {
    const char *name;
    QRgb rgb;
};

// The values carry no alpha; QColor::fromRgb ignores it and makes each colour opaque.
constexpr NamedColor kFixedColors[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x800000},  {"clGreen", 0x008000}, {"clOlive", 0x808000},
    {"clNavy", 0x000080},   {"clPurple", 0x800080},  {"clTeal", 0x008080},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0xFF0000},     {"clLime", 0x00FF00},  {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF},  {"clWhite", 0xFFFFFF},
};

struct SchemeColor {
    const char *name;
    QPalette::ColorRole role;
};

constexpr SchemeColor kSchemeColors[] = {
    {"clBtnFace", QPalette::Button},   {"clWindowText", QPalette::WindowText},
    {"cl3DLight", QPalette::Midlight}, {"clBtnHighlight", QPalette::Light},
    {"clBtnShadow", QPalette::Dark},   {"clBtnText", QPalette::ButtonText},
    {"clWindow", QPalette::Base},
};

}  // namespace

// Names must match exactly, case included: "clRed" is found, "clred" is not.
QColor ColorFromName(const QString &name, const QPalette &palette) {
    for (const auto &c : kFixedColors)
        if (name == QLatin1String(c.name)) return QColor::fromRgb(c.rgb);
    for (const auto &c : kSchemeColors)
        if (name == QLatin1String(c.name)) return palette.color(c.role);
    return {};
}

void SetPaletteColor(QWidget *widget, QPalette::ColorRole role, const QString &name) {
    // The copy is also what a scheme name is resolved against, so "clBtnFace" gives this widget's
    // own button colour.
    QPalette palette = widget->palette();
    palette.setColor(role, ColorFromName(name, palette));
    widget->setPalette(palette);
}

void SetFontHeight(QWidget *widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// Registered from the resource's own bytes, which live as long as the program: no copy, no
// file. A second application object registers it once more only if the first one's is gone.
void RegisterFontSubstitutes() {
    // Stays -1 while registration fails, so a later call tries again.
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
    // With no family to offer, the window font's substitutions stay as they are.
    if (!families.isEmpty())
        QFont::insertSubstitution(QString::fromUtf16(kWindowFontFamily), families.first());
}

}  // namespace vcl
