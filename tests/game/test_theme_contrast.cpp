// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Every text of both windows against what it stands on, as drawn under the desktop theme the
// test's environment sets (THEME_SCHEME names the scheme that theme calls for: desktop,
// classicLight or forced). Where the fixed colours keep their place, a text is at least 4.5:1,
// or, for a colour the game draws below that even on its light face (yellow, lime, aqua and
// fuchsia on the face, maroon and yellow on teal, red on light 3-D), no less than there; under a
// high-contrast theme every text is at least 4.5:1. THEME_SHOTS, where set, names a folder for a
// picture of each window as drawn.
#include <QMenuBar>
#include <QStyleFactory>

#include "fixture.h"
#include "vcl/graphics/graphics.h"

using namespace Qt::StringLiterals;
using vcl::TColor;

namespace {

// What a text is drawn in and on, where that is not the window text on the face.
struct Designed {
    TColor text = TColor::clWindowText;
    TColor ground = TColor::clBtnFace;
};

// The main window's coloured texts, as the window is designed.
Designed designedFor(const QString &name) {
    static const QHash<QString, Designed> coloured = {
        {u"lblKekka"_s, {TColor::clMaroon, TColor::clTeal}},
        {u"lblCount"_s, {TColor::clLime, TColor::clBtnFace}},
        {u"lblLevel"_s, {TColor::clYellow, TColor::clTeal}},
        {u"btn1"_s, {TColor::clMaroon, TColor::clBtnFace}},
        {u"btnGO"_s, {TColor::clMaroon, TColor::clBtnFace}},
        {u"pnlHit"_s, {TColor::clAqua, TColor::clBtnFace}},
        {u"pnlBlow"_s, {TColor::clFuchsia, TColor::clBtnFace}},
        {u"lblData1"_s, {TColor::clNavy, TColor::clBtnFace}},
        {u"lblData2"_s, {TColor::clNavy, TColor::clBtnFace}},
        {u"lblData3"_s, {TColor::clNavy, TColor::clBtnFace}},
        {u"lblData4"_s, {TColor::clYellow, TColor::clBtnFace}},
        {u"lblData5"_s, {TColor::clYellow, TColor::clBtnFace}},
        {u"lblData6"_s, {TColor::clYellow, TColor::clBtnFace}},
        {u"lblData7"_s, {TColor::clMaroon, TColor::clBtnFace}},
        {u"lblData8"_s, {TColor::clMaroon, TColor::clBtnFace}},
        {u"lblData9"_s, {TColor::clMaroon, TColor::clBtnFace}},
        {u"lblData10"_s, {TColor::clRed, TColor::cl3DLight}},
    };
    static const QStringList guessPanels = {u"pnl1"_s, u"pnl2"_s, u"pnl3"_s, u"pnl4"_s,
                                            u"pnl5"_s, u"pnl6"_s, u"pnl7"_s};
    if (guessPanels.contains(name)) return {TColor::clBlue, TColor::clBtnFace};
    return coloured.value(name);
}

// The contrast that the design itself has on the classic light face.
qreal designedContrast(const Designed &designed) {
    const QPalette light = vcl::classicLightPalette();
    return vcl::contrastRatio(vcl::colorValue(designed.text, light),
                              vcl::colorValue(designed.ground, light));
}

struct Measured {
    QColor ground, ink;
    qreal contrast = 1;
};

// The ground is the commonest colour of the control's box, near colours taken as one (a button's
// face is a gradient), as their mean: the face around a caption even as large as a digit key's.
QColor groundOf(const QImage &image, const QRect &box) {
    struct Bucket {
        int count = 0;
        qint64 red = 0, green = 0, blue = 0;
    };
    QHash<int, Bucket> buckets;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            Bucket &bucket =
                buckets[(qRed(pixel) / 16) << 8 | (qGreen(pixel) / 16) << 4 | (qBlue(pixel) / 16)];
            ++bucket.count;
            bucket.red += qRed(pixel);
            bucket.green += qGreen(pixel);
            bucket.blue += qBlue(pixel);
        }
    Bucket most;
    for (const Bucket &bucket : std::as_const(buckets))
        if (bucket.count > most.count) most = bucket;
    return QColor(int(most.red / most.count), int(most.green / most.count),
                  int(most.blue / most.count));
}

// The ink is the colour of the caption's part furthest from the ground in contrast, which the
// strokes of these large texts reach.
Measured measure(const QImage &image, const QRect &box, const QRect &caption) {
    Measured measured;
    measured.ground = groundOf(image, box);
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x) {
            const QColor colour = QColor::fromRgb(image.pixel(x, y));
            const qreal contrast = vcl::contrastRatio(measured.ground, colour);
            if (contrast > measured.contrast) {
                measured.contrast = contrast;
                measured.ink = colour;
            }
        }
    return measured;
}

// A control's box in its window's picture.
QRect boxOf(QWidget *control, const QImage &image) {
    const qreal scale = image.devicePixelRatio();
    const QRect logical(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    return {QPoint(qRound(logical.left() * scale), qRound(logical.top() * scale)),
            QPoint(qRound((logical.right() + 1) * scale) - 1,
                   qRound((logical.bottom() + 1) * scale) - 1)};
}

// Where a control's caption is drawn in its window's picture, inside the frame, focus mark and
// bevels around it.
QRect captionArea(QWidget *control, const QImage &image) {
    const qreal scale = image.devicePixelRatio();
    const QRect all = boxOf(control, image);
    if (qobject_cast<QAbstractButton *>(control)) {
        const int inset = qCeil(6 * scale);
        return all.adjusted(inset, inset, -inset, -inset);
    }
    if (qobject_cast<TPanel *>(control)) {
        const int inset = qCeil(2 * scale);
        return all.adjusted(inset, inset, -inset, -inset);
    }
    return all;
}

QString textOf(QWidget *control) {
    if (auto *cell = qobject_cast<TCaptionCell *>(control)) return cell->shown();
    if (auto *button = qobject_cast<QAbstractButton *>(control)) return button->text();
    return {};
}

QString named(QWidget *control) {
    const QString name = control->objectName();
    return name.isEmpty() ? u"title"_s : name;
}

}  // namespace

Q_DECLARE_METATYPE(Designed)

class ThemeContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void schemeAsTheThemeCallsFor();
    void everyTextReadable_data();
    void everyTextReadable();
    void cleanupTestCase();

  private:
    std::unique_ptr<GameFixture> game_;
    QString scheme_;
};

// One game for every text: ten guesses fill every history row, the guess row shows its digits
// and crosses, the hit and blow cells and the result line their figures.
void ThemeContrastTest::initTestCase() {
    scheme_ = qEnvironmentVariable("THEME_SCHEME");
    QVERIFY2(!scheme_.isEmpty(), "THEME_SCHEME names the scheme the theme calls for");
    // The Debian package builds without the desktop's styles; the suite installs them.
    const QString style = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    if (!style.isEmpty() && !QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP(qPrintable(u"the style %1 is not installed"_s.arg(style)));
    game_ = std::make_unique<GameFixture>();
    game_->show();
    Player(game_->form(), u"0375"_s)
        .play(
            u"start 1234 go 5678 go 1256 go 1289 go 1249 go 4567 go 2468 go 1469 go 2689 go "
            "1248 go 37"_s);
    AboutBox->move(game_->form().geometry().topRight() + QPoint(20, 0));
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
}

void ThemeContrastTest::schemeAsTheThemeCallsFor() {
    const QMetaEnum schemes = QMetaEnum::fromType<vcl::ColourScheme>();
    QCOMPARE(QString::fromLatin1(schemes.valueToKey(int(vcl::colourScheme()))), scheme_);
}

void ThemeContrastTest::everyTextReadable_data() {
    QTest::addColumn<QWidget *>("control");
    QTest::addColumn<Designed>("designed");
    QList<QWidget *> controls = {game_->form().menuBar()};
    for (QWidget *window :
         {static_cast<QWidget *>(&game_->form()), static_cast<QWidget *>(AboutBox)})
        for (auto *control : window->findChildren<QWidget *>())
            if (!textOf(control).trimmed().isEmpty()) controls.append(control);
    for (QWidget *control : controls) {
        const bool inMain = control->window() == &game_->form();
        const Designed designed = inMain ? designedFor(control->objectName()) : Designed{};
        QTest::addRow("%s %s", inMain ? "main" : "about", qPrintable(named(control)))
            << control << designed;
    }
}

void ThemeContrastTest::everyTextReadable() {
    QFETCH(QWidget *, control);
    QFETCH(Designed, designed);
    // The player reads the window in front.
    control->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(control->window()));
    const QImage image = control->window()->grab().toImage();
    const Measured measured = measure(image, boxOf(control, image), captionArea(control, image));
    const qreal onLight = designedContrast(designed);
    const qreal least = scheme_ == u"forced"_s ? 4.5 : std::min(4.5, onLight) - 0.15;
    qInfo("%s: %s on %s, %.2f:1 (designed %.2f:1 on the light face)", qPrintable(named(control)),
          qPrintable(measured.ink.name()), qPrintable(measured.ground.name()), measured.contrast,
          onLight);
    QVERIFY2(measured.contrast >= least,
             qPrintable(
                 u"%1 on %2 is %3:1, below %4:1"_s.arg(measured.ink.name(), measured.ground.name())
                     .arg(measured.contrast, 0, 'f', 2)
                     .arg(least, 0, 'f', 2)));
}

void ThemeContrastTest::cleanupTestCase() {
    if (const QString shots = qEnvironmentVariable("THEME_SHOTS"); !shots.isEmpty()) {
        for (QWidget *window :
             {static_cast<QWidget *>(&game_->form()), static_cast<QWidget *>(AboutBox)}) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            const QString name = window == AboutBox ? u"about"_s : u"main"_s;
            QVERIFY(window->grab().save(shots + u"/"_s + name + u".png"_s));
        }
    }
    if (AboutBox) AboutBox->hide();
    game_.reset();
}

QTEST_MAIN(ThemeContrastTest)
#include "test_theme_contrast.moc"
