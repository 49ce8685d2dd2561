// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The floor of the start-up benchmark: the game's main window built by Qt Widgets alone, with
// no platform layer and no game. Its window is the game's own description turned into Qt's
// classes (plain_ui.py) and compiled by uic, so that what the game costs beyond this is the
// game's own.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

#include "ui_floor_window.h"

namespace {

constexpr char16_t kWindowFont[] = u"ＭＳ Ｐゴシック";

// The game's own font, from the same resource and registered as the game registers it; the
// menus, windows of their own, take the application's font, as the game's do.
void registerWindowFont() {
    const QResource font(QStringLiteral(":/fonts/zolvenda-pgothic.ttf"));
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(font.data()), font.size()));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        QFont::insertSubstitution(QString::fromUtf16(kWindowFont), families.first());
    QFont windowFont(QString::fromUtf16(kWindowFont));
    windowFont.setPixelSize(12);
    QApplication::setFont(windowFont);
}

// A window description's fonts hold point sizes only: the character heights in pixels come
// as a setting of their own.
void giveFontHeights(QWidget &window) {
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (QWidget *widget : widgets) {
        const QVariant pixels = widget->property("fontPixelSize");
        if (!pixels.isValid()) continue;
        QFont font = widget->font();
        font.setPixelSize(pixels.toInt());
        widget->setFont(font);
    }
}

// What the game writes into its window as it opens at the first level, where the description
// leaves the cells empty.
void showFirstLevel(Ui::FloorWindow &ui) {
    ui.lblLevel->setText(QStringLiteral("４桁"));
    for (QLabel *outOfLevel : {ui.pnl5, ui.pnl6, ui.pnl7}) outOfLevel->setText(QStringLiteral("×"));
    ui.L4->setChecked(true);
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    registerWindowFont();

    QMainWindow window;
    Ui::FloorWindow ui;
    ui.setupUi(&window);
    giveFontHeights(window);
    showFirstLevel(ui);
    QObject::connect(ui.Exit1, &QAction::triggered, &window, &QWidget::close);
    window.move(window.property("place").toPoint());
    window.show();
    return app.exec();
}
