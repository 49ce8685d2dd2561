// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The floor of the start-up benchmark: the game's main window written directly against Qt
// Widgets, with no window description, no platform layer and no game. Same size, place,
// menus, push buttons, labels, captions, fonts and colours, so that what the game costs
// beyond this is the game's own.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResource>

namespace {

const QString kWindowFont = QStringLiteral("ＭＳ Ｐゴシック");

struct Cell {
    int parent;  // index of the enclosing cell, or -1 for the client area
    bool panel;  // a raised box with centred text, else a plain label
    int x, y, width, height;
    int fontPixels;
    QRgb text;  // 0 keeps the scheme's text colour
    QRgb fill;  // 0 keeps the scheme's background
    const char16_t *caption;
};

constexpr QRgb kScheme = 0;
constexpr QRgb kSchemeLight = 1;  // the scheme's light 3-D colour

// Labels and panels, parents before their children.
const Cell kCells[] = {
    {-1, false, 464, 138, 65, 39, 35, kScheme, kScheme, u"ＨＩＴ"},
    {-1, false, 568, 138, 73, 39, 35, kScheme, kScheme, u"blow"},
    {-1, false, 528, 202, 33, 31, 35, kScheme, kScheme, u"－"},
    {-1, false, 232, 410, 345, 55, 48, 0x800000, 0x008080, u""},
    {-1, false, 24, 16, 185, 41, 29, 0x00FF00, kScheme, u""},
    {-1, false, 584, 320, 49, 33, 29, 0xFFFF00, 0x008080, u"４桁"},
    {-1, true, 472, 192, 49, 57, 35, 0x00FFFF, kScheme, u""},
    {-1, true, 576, 192, 49, 57, 35, 0xFF00FF, kScheme, u""},
    {-1, true, 232, 320, 345, 81, 12, kScheme, kScheme, u""},
    {8, true, 8, 8, 41, 65, 29, 0x0000FF, kScheme, u""},
    {8, true, 56, 8, 41, 65, 29, 0x0000FF, kScheme, u""},
    {8, true, 104, 8, 41, 65, 29, 0x0000FF, kScheme, u""},
    {8, true, 152, 8, 41, 65, 29, 0x0000FF, kScheme, u""},
    {8, true, 200, 8, 41, 65, 29, 0x0000FF, kScheme, u"×"},
    {8, true, 248, 8, 41, 65, 29, 0x0000FF, kScheme, u"×"},
    {8, true, 296, 8, 41, 65, 29, 0x0000FF, kScheme, u"×"},
    {-1, true, 8, 72, 201, 418, 12, kScheme, kScheme, u""},
    {16, false, 5, 8, 195, 33, 27, 0x000080, kScheme, u""},
    {16, false, 5, 49, 195, 33, 27, 0x000080, kScheme, u""},
    {16, false, 5, 90, 195, 33, 27, 0x000080, kScheme, u""},
    {16, false, 5, 131, 195, 33, 27, 0xFFFF00, kScheme, u""},
    {16, false, 5, 172, 195, 33, 27, 0xFFFF00, kScheme, u""},
    {16, false, 5, 213, 195, 33, 27, 0xFFFF00, kScheme, u""},
    {16, false, 5, 254, 195, 37, 27, 0x800000, kScheme, u""},
    {16, false, 5, 295, 195, 33, 27, 0x800000, kScheme, u""},
    {16, false, 5, 336, 195, 33, 27, 0x800000, kScheme, u""},
    {16, false, 5, 377, 195, 33, 27, 0xFF0000, kSchemeLight, u""},
};

struct Key {
    int x, y, width, height;
    int fontPixels;
    QRgb text;
    const char16_t *caption;
    bool isDefault = false;
    bool underlined = false;
};

const Key kKeys[] = {
    {259, 86, 54, 51, 48, 0x800000, u"１"},
    {323, 86, 54, 51, 48, kScheme, u"２"},
    {387, 86, 54, 51, 48, kScheme, u"３"},
    {259, 142, 54, 51, 48, kScheme, u"４"},
    {323, 142, 54, 51, 48, kScheme, u"５"},
    {387, 142, 54, 51, 48, kScheme, u"６"},
    {259, 198, 54, 51, 48, kScheme, u"７"},
    {323, 198, 54, 51, 48, kScheme, u"８"},
    {387, 198, 54, 51, 48, kScheme, u"９"},
    {323, 254, 54, 51, 48, kScheme, u"０"},
    {408, 8, 97, 73, 37, kScheme, u"戻る"},
    {576, 64, 105, 41, 16, kScheme, u"降参！！"},
    {576, 8, 105, 49, 24, kScheme, u"スタート", true},
    {592, 416, 89, 41, 12, kScheme, u"閉じる(&C)"},
    {256, 8, 137, 73, 32, 0x800000, u"GO!!", false, true},
};

void styleText(QWidget *widget, int fontPixels, QPalette::ColorRole role, QRgb text) {
    QFont font = widget->font();
    font.setPixelSize(fontPixels);
    widget->setFont(font);
    if (text == kScheme) return;
    QPalette palette = widget->palette();
    palette.setColor(role, QColor::fromRgb(text));
    widget->setPalette(palette);
}

void addCells(QWidget *client) {
    QList<QWidget *> made;
    for (const Cell &cell : kCells) {
        auto *label = new QLabel(QString::fromUtf16(cell.caption),
                                 cell.parent < 0 ? client : made[cell.parent]);
        label->setGeometry(cell.x, cell.y, cell.width, cell.height);
        label->setAutoFillBackground(true);
        if (cell.panel) {
            label->setFrameStyle(QFrame::Panel | QFrame::Raised);
            label->setAlignment(Qt::AlignCenter);
        }
        styleText(label, cell.fontPixels, QPalette::WindowText, cell.text);
        if (cell.fill != kScheme) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, cell.fill == kSchemeLight
                                                   ? palette.color(QPalette::Midlight)
                                                   : QColor::fromRgb(cell.fill));
            label->setPalette(palette);
        }
        made.append(label);
    }
}

void addKeys(QWidget *client) {
    for (const Key &key : kKeys) {
        auto *button = new QPushButton(QString::fromUtf16(key.caption), client);
        button->setGeometry(key.x, key.y, key.width, key.height);
        styleText(button, key.fontPixels, QPalette::ButtonText, key.text);
        button->setDefault(key.isDefault);
        if (key.underlined) {
            QFont font = button->font();
            font.setUnderline(true);
            button->setFont(font);
        }
    }
}

void addMenus(QMainWindow &window) {
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("ファイル"));
    QMenu *levels = file->addMenu(QStringLiteral("ゲームレベル"));
    for (const char16_t *level : {u"４桁", u"５桁", u"６桁", u"７桁"}) {
        QAction *item = levels->addAction(QString::fromUtf16(level));
        item->setCheckable(true);
    }
    levels->actions().first()->setChecked(true);
    file->addAction(QStringLiteral("終了"), &window, &QWidget::close);
    window.menuBar()
        ->addMenu(QStringLiteral("ヘルプ"))
        ->addAction(QStringLiteral("バージョン情報"));
}

// The game's own font, from the same resource and registered as the game registers it.
void registerWindowFont() {
    const QResource font(QStringLiteral(":/fonts/zolvenda-pgothic.ttf"));
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(font.data()), font.size()));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) QFont::insertSubstitution(kWindowFont, families.first());
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    registerWindowFont();
    QFont font(kWindowFont);
    font.setPixelSize(12);
    QApplication::setFont(font);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ゾルヴェンダ　ＤＸ　Ｖｅｒ １．２"));
    addMenus(window);
    auto *client = new QWidget;
    addCells(client);
    addKeys(client);
    window.setCentralWidget(client);
    window.resize(705, 542);
    window.move(55, 50);
    window.show();
    return app.exec();
}
