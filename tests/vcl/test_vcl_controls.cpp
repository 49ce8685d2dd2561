// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The bare controls, built in code on a plain window, as painted: captions, "&", font heights and
// colours, a panel's edges, a button's click, the bit button's glyph beside the ink of its
// caption, and pictures drawn without smoothing.
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include "vcl/controls/bitbtn.h"
#include "vcl/controls/image.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/platform/application.h"
#include "vcl_testing.h"

namespace {

using vcl::TColor;

// In this format every pixel reads as 0xFFrrggbb, so it can be compared directly with the colour
// constants in the tests.
QImage painted(QWidget *control) {
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The box around every pixel of `image` that differs from `ground`.
QRect inkOf(const QImage &image, QRgb ground) {
    // A null rectangle united with a pixel becomes that pixel's box, so no first-pixel case is
    // needed. An image all of `ground` returns the null QRect, which the tests compare with
    // QRect().
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The fewest whole pixels that hold the text's advance.
int wholeWidth(const QFont &font, const QString &text) {
    // Rounded up so that no part of the last character is cut: an advance of 40.2 needs 41 pixels.
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

// The match is exact, so the blended pixels at the edges of smoothed strokes do not count; at
// least one pixel must have the pure colour.
bool shows(const QImage &image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) return true;
    return false;
}

// Keeps the sender of each click instead of a bare number, so one list shows both how often
// OnClick fired and from which control.
class ClickCounter : public QObject {
    Q_OBJECT

  public:
    QList<TObject *> senders;

  public slots:
    void Click(TObject *Sender) { senders << Sender; }
};

}  // namespace

// One application object serves the whole run, while each test function and each data row gets its
// own window. Controls are created with a parent inside that window and are deleted with it, which
// is why the tests never delete them.
class ControlsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyAssignmentIsHeard();
    void labelFollowsItsCaption_data();
    void labelFollowsItsCaption();
    void ampersandIsNotDrawn_data();
    void ampersandIsNotDrawn();
    void fontHeightAndColour_data();
    void fontHeightAndColour();
    void labelBackground_data();
    void labelBackground();
    void captionPlacement();
    void wordWrapBreaksALongCaption_data();
    void wordWrapBreaksALongCaption();
    void panelEdges_data();
    void panelEdges();
    void buttonClick_data();
    void buttonClick();
    void closeButtonClosesItsWindow();
    void glyphBesideTheInk_data();
    void glyphBesideTheInk();
    void pictureDrawnPixelForPixel_data();
    void pictureDrawnPixelForPixel();
    void pictureReadAgainWhenRenamed();

  private:
    // Declared before the window, so that it is destroyed after it: members go in reverse order.
    std::unique_ptr<vcl::testing::LayerApplication> app_;
    std::unique_ptr<QWidget> window_;
    // Holds the picture files written by the tests; the directory is removed along with this
    // object.
    QTemporaryDir pictures_;
};

void ControlsTest::initTestCase() {
    app_ = std::make_unique<vcl::testing::LayerApplication>();
    QVERIFY(pictures_.isValid());
}

void ControlsTest::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(400, 300);
}

// Deleting the window here takes its controls along, so neither focus nor visible state reaches
// the next row.
void ControlsTest::cleanup() { window_.reset(); }

// The screen reader hears of every caption the game assigns, also of one the cell had already.
void ControlsTest::everyAssignmentIsHeard() {
    auto *panel = new TPanel(window_.get());
    QSignalSpy heard(panel, &TCaptionCell::CaptionAssigned);
    const QStringList captions = {QStringLiteral("×"), QStringLiteral("×"), QString(),
                                  QStringLiteral("４桁")};
    for (const QString &caption : captions) panel->Caption = caption;
    QCOMPARE(static_cast<String>(panel->Caption), QStringLiteral("４桁"));
    QCOMPARE(heard.size(), 4);
    // The signal carries the caption that was there before. The second "×" is therefore heard with
    // "×" as its previous text, and the last caption with the empty one.
    const QStringList previous = {QString(), QStringLiteral("×"), QStringLiteral("×"), QString()};
    for (int i = 0; i < heard.size(); ++i) QCOMPARE(heard.at(i).at(0).toString(), previous.at(i));
}

void ControlsTest::labelFollowsItsCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("autoSize");
    QTest::newRow("full-width") << QStringLiteral(" ＳＴＡＲＴ ! !") << true;
    QTest::newRow("half-width katakana") << QStringLiteral("ｱｲｳ") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("AutoSize off keeps its box") << QStringLiteral(" ＳＴＡＲＴ ! !") << false;
}

// Shown, an AutoSize label is as wide as its caption and as high as its font's character
// height, and follows each new caption; without AutoSize it keeps the box it was given.
void ControlsTest::labelFollowsItsCaption() {
    QFETCH(QString, caption);
    QFETCH(bool, autoSize);
    auto *label = new TLabel(window_.get());
    label->setAutoSize(autoSize);
    label->setFontHeight(24);
    // The height of 13 differs from the font height of 24, so a label that failed to size itself
    // could not pass by chance.
    const QRect designed(10, 10, 50, 13);
    label->setGeometry(designed);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // A first caption after showing makes the next one a real change, also in the row where it is
    // empty; the size must then belong to the second caption.
    label->Caption = QStringLiteral("x");
    label->Caption = caption;
    QCOMPARE(label->caption(), caption);
    if (!autoSize) {
        QCOMPARE(label->geometry(), designed);
        return;
    }
    // Sizing moves the right and bottom edges only; the top-left corner stays where it was put.
    QCOMPARE(label->pos(), designed.topLeft());
    QCOMPARE(label->size(), QSize(wholeWidth(label->font(), caption), 24));
}

void ControlsTest::ampersandIsNotDrawn_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("drawnAs");  // a caption without "&" painted the same
    // The width is measured from a plain text without markers: "a&&b" has to be as wide as "a&b",
    // and "(&C)" as wide as "(C)".
    QTest::addColumn<QString>("width");    // the text an AutoSize label is as wide as
    // The lap mark of attempts 61 to 70, CharToStr(38).
    QTest::newRow("trailing & shows nothing")
        << QStringLiteral("1350  (1-2)") + CharToStr(38) << QStringLiteral("1350  (1-2)")
        << QStringLiteral("1350  (1-2)");
    QTest::newRow("double quotation mark is drawn") << QStringLiteral("1350  (1-2)") + CharToStr(34)
                                                    << QString() << QStringLiteral("1350  (1-2)\"");
    QTest::newRow("apostrophe is drawn") << QStringLiteral("1350  (1-2)") + CharToStr(39)
                                         << QString() << QStringLiteral("1350  (1-2)'");
    QTest::newRow("&& shows one &") << QStringLiteral("a&&b") << QString() << QStringLiteral("a&b");
    QTest::newRow("&C underlines C, takes no room")
        << QStringLiteral("閉じる(&C)") << QString() << QStringLiteral("閉じる(C)");
}

void ControlsTest::ampersandIsNotDrawn() {
    QFETCH(QString, caption);
    QFETCH(QString, drawnAs);
    QFETCH(QString, width);
    auto *label = new TLabel(window_.get());
    auto *twin = new TLabel(window_.get());
    for (TLabel *each : {label, twin}) each->setFontHeight(16);
    label->Caption = caption;
    twin->Caption = drawnAs;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(label->width(), wholeWidth(label->font(), width));
    // An empty drawnAs means that no plain caption paints the same picture, as with an underlined
    // C, so the width is all that is checked.
    if (drawnAs.isEmpty()) return;
    // Images of different size never compare equal, so the twin takes the label's box before both
    // are painted.
    twin->resize(label->size());
    QCOMPARE(painted(label), painted(twin));
}

void ControlsTest::fontHeightAndColour_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("height");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<bool>("underline");  // set before the height, which keeps it
    QTest::newRow("label, the result line")
        << QStringLiteral("label") << 35 << TColor::clYellow << 0xFFFFFF00u << false;
    QTest::newRow("panel, a guess cell")
        << QStringLiteral("panel") << 29 << TColor::clBlue << 0xFF0000FFu << false;
    QTest::newRow("panel, hits") << QStringLiteral("panel") << 35 << TColor::clAqua << 0xFF00FFFFu
                                 << false;
    QTest::newRow("button, GO") << QStringLiteral("button") << 32 << TColor::clMaroon << 0xFF800000u
                                << true;
    QTest::newRow("button, a key")
        << QStringLiteral("button") << 24 << TColor::clBlack << 0xFF000000u << false;
}

// The strokes are drawn in exactly the colour named, and as tall as the height asks.
void ControlsTest::fontHeightAndColour() {
    QFETCH(QString, kind);
    QFETCH(int, height);
    QFETCH(TColor, colour);
    QFETCH(QRgb, rgb);
    QFETCH(bool, underline);
    QWidget *control = nullptr;
    if (kind == QLatin1String("button")) {
        auto *button = new TButton(window_.get());
        // The underline goes in through the ordinary font first; setFontHeight afterwards must
        // change the height alone, which the underline check further down confirms.
        QFont font = button->font();
        font.setUnderline(underline);
        button->setFont(font);
        button->setFontHeight(height);
        button->setFontColor(colour);
        button->Caption = QStringLiteral("HI");
        // Not the focused button, whose focus mark is drawn in the window's text colour.
        button->setFocusPolicy(Qt::NoFocus);
        QCOMPARE(button->fontHeight(), height);
        control = button;
    } else {
        // The cast gives both branches of the conditional one common type, since a TLabel pointer
        // and a TPanel pointer do not convert to each other.
        TCaptionCell *cell = kind == QLatin1String("label")
                                 ? static_cast<TCaptionCell *>(new TLabel(window_.get()))
                                 : new TPanel(window_.get());
        cell->setFontHeight(height);
        cell->setFontColor(colour);
        cell->Caption = QStringLiteral("HI");
        QCOMPARE(cell->fontHeight(), height);
        QCOMPARE(cell->fontColor(), colour);
        control = cell;
    }
    QCOMPARE(control->font().underline(), underline);
    control->setGeometry(10, 10, 150, 80);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QImage image = painted(control);
    QVERIFY2(shows(image, rgb), qPrintable(kind));
    // The capitals' strokes, in the colour asked for: most of the character height.
    QRect ink;
    // The search is for the exact colour and not for any difference from the ground, because a
    // panel's edges and a button's frame would otherwise count as ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == rgb) ink |= QRect(x, y, 1, 1);
    // The bounds follow the character height, of which capitals fill only a part: for 29 the
    // strokes must be between 14 and 29 pixels high.
    QVERIFY2(ink.height() >= height / 2 && ink.height() <= height,
             qPrintable(QStringLiteral("strokes %1 px high").arg(ink.height())));
}

void ControlsTest::labelBackground_data() {
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<bool>("onPanel");
    QTest::addColumn<QRgb>("rgb");  // 0: the face of what it stands on
    QTest::newRow("teal, on the window") << TColor::clTeal << false << 0xFF008080u;
    QTest::newRow("teal, on a panel") << TColor::clTeal << true << 0xFF008080u;
    QTest::newRow("no colour, on the window") << TColor::clDefault << false << 0u;
    QTest::newRow("no colour, on a panel") << TColor::clDefault << true << 0u;
}

// A label is opaque: its whole box in its own colour, or else in its parent's face.
void ControlsTest::labelBackground() {
    QFETCH(TColor, colour);
    QFETCH(bool, onPanel);
    QFETCH(QRgb, rgb);
    QWidget *parent = window_.get();
    if (onPanel) {
        auto *panel = new TPanel(window_.get());
        panel->setGeometry(0, 0, 200, 100);
        parent = panel;
    }
    auto *label = new TLabel(parent);
    // The label has no caption, so with AutoSize on it would not keep the 60 x 20 box whose
    // background is to be looked at.
    label->setAutoSize(false);
    label->setGeometry(20, 20, 60, 20);
    label->setColor(colour);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QImage behind = painted(parent);
    // With rgb 0 the expected colour is taken from the parent at (10, 10), which is outside the
    // label, as that starts at (20, 20), and well inside a panel's edges.
    const QRgb want = rgb ? rgb : behind.pixel(10, 10);
    // No ink against the wanted colour means that all 1200 pixels of the box have it, not just a
    // sample.
    QCOMPARE(inkOf(painted(label), want), QRect());
}

// A label draws its caption from the top-left corner, a panel centres it both ways.
void ControlsTest::captionPlacement() {
    auto *label = new TLabel(window_.get());
    auto *panel = new TPanel(window_.get());
    label->setAutoSize(false);
    // Without its raised edge the panel's corner pixel shows the face, and whatever differs from
    // it is the letter.
    panel->setBevelOuter(TPanel::bvNone);
    for (TCaptionCell *cell :
         {static_cast<TCaptionCell *>(label), static_cast<TCaptionCell *>(panel)}) {
        cell->setFontHeight(29);
        cell->setFontColor(TColor::clBlue);
        cell->Caption = QStringLiteral("H");
    }
    label->setGeometry(0, 0, 41, 65);
    panel->setGeometry(50, 0, 41, 65);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    const QImage labelImage = painted(label);
    // The ground is read at the bottom-right corner, the last pixel of the 41 x 65 box, because
    // the letter is expected at the opposite one.
    const QRect labelInk = inkOf(labelImage, labelImage.pixel(40, 64));
    QVERIFY2(labelInk.left() <= 4 && labelInk.top() <= 10,
             qPrintable(QStringLiteral("%1,%2").arg(labelInk.left()).arg(labelInk.top())));
    const QImage panelImage = painted(panel);
    const QRect panelInk = inkOf(panelImage, panelImage.pixel(0, 0));
    QVERIFY(!panelInk.isEmpty());
    // Compares the blank columns on both sides: ink from column 10 to 30 leaves 10 on the left and
    // 40 - 30 = 10 on the right.
    QVERIFY(std::abs(panelInk.left() - (40 - panelInk.right())) <= 2);
    // The tolerance is wider here, 29 / 3 = 9 pixels, because the line is centred and not the
    // letter: a capital has room for descenders below it that stays blank.
    QVERIFY(std::abs(panelInk.top() - (64 - panelInk.bottom())) <= 29 / 3);
}

void ControlsTest::wordWrapBreaksALongCaption_data() {
    QTest::addColumn<bool>("wordWrap");
    QTest::newRow("one line, clipped") << false;
    QTest::newRow("broken onto more lines") << true;
}

// A caption too long for its fixed box shows on one clipped line, or wrapped below it.
void ControlsTest::wordWrapBreaksALongCaption() {
    QFETCH(bool, wordWrap);
    auto *label = new TLabel(window_.get());
    label->setAutoSize(false);
    label->setWordWrap(wordWrap);
    label->setFontHeight(12);
    label->setFontColor(TColor::clBlack);
    label->setGeometry(10, 10, 60, 60);
    label->Caption = QStringLiteral("HHH HHH HHH HHH");
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QImage image = painted(label);
    const QRect ink = inkOf(image, image.pixel(59, 59));
    QVERIFY(!ink.isEmpty());
    // At a font height of 12 a single line ends above row 16, so ink further down is a second
    // line. The comparison works both ways: the unwrapped row fails if there is any.
    QCOMPARE(ink.bottom() > 16, wordWrap);
}

void ControlsTest::panelEdges_data() {
    QTest::addColumn<TPanel::TBevelCut>("outer");
    QTest::addColumn<TPanel::TBevelCut>("inner");
    // The colour roles at the outer corners and one pixel in: L light, D dark, F the face.
    QTest::addColumn<QString>("corners");  // top-left, bottom-right, inner top-left, inner b-r
    QTest::newRow("raised, the panels' default")
        << TPanel::bvRaised << TPanel::bvNone << QStringLiteral("LDFF");
    QTest::newRow("lowered") << TPanel::bvLowered << TPanel::bvNone << QStringLiteral("DLFF");
    QTest::newRow("none") << TPanel::bvNone << TPanel::bvNone << QStringLiteral("FFFF");
    QTest::newRow("lowered around raised")
        << TPanel::bvLowered << TPanel::bvRaised << QStringLiteral("DLLD");
    // With no outer edge the inner one is drawn at the very border and not one pixel in, which
    // gives the same picture as the default.
    QTest::newRow("inner alone takes the edge")
        << TPanel::bvNone << TPanel::bvRaised << QStringLiteral("LDFF");
}

void ControlsTest::panelEdges() {
    QFETCH(TPanel::TBevelCut, outer);
    QFETCH(TPanel::TBevelCut, inner);
    QFETCH(QString, corners);
    auto *panel = new TPanel(window_.get());
    // The default has to be read before the row's own values replace it.
    QCOMPARE(panel->bevelOuter(), TPanel::bvRaised);
    panel->setBevelOuter(outer);
    panel->setBevelInner(inner);
    panel->setGeometry(10, 10, 40, 30);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QImage image = painted(panel);
    const QPalette &palette = panel->palette();
    // The expected colours come from the panel's own palette, so the test does not depend on the
    // colours of the style in use.
    const QHash<QChar, QRgb> roles = {{u'L', palette.color(QPalette::Light).rgb()},
                                      {u'D', palette.color(QPalette::Dark).rgb()},
                                      {u'F', palette.color(QPalette::Button).rgb()}};
    // The panel is 40 x 30, so (39, 29) is its last pixel and (38, 28) the one diagonally inside
    // it.
    const QPoint at[] = {{0, 0}, {39, 29}, {1, 1}, {38, 28}};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(image.pixel(at[i]) == roles.value(corners.at(i)),
                 qPrintable(QStringLiteral("pixel %1,%2").arg(at[i].x()).arg(at[i].y())));
}

void ControlsTest::buttonClick_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("clicks");
    QTest::newRow("mouse") << QStringLiteral("mouse") << 1;
    QTest::newRow("Space on the focused button") << QStringLiteral("space") << 1;
    QTest::newRow("pressed, let go off the button") << QStringLiteral("dragged off") << 0;
    QTest::newRow("disabled") << QStringLiteral("disabled") << 0;
}

// OnClick fires once per click, by mouse or key, with the button as its sender.
void ControlsTest::buttonClick() {
    QFETCH(QString, how);
    QFETCH(int, clicks);
    auto *button = new TButton(window_.get());
    button->setGeometry(10, 10, 105, 49);
    button->Caption = QStringLiteral("スタート");
    ClickCounter counter;
    connect(button, &TButton::OnClick, &counter, &ClickCounter::Click);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    if (how == QLatin1String("mouse")) {
        vcl::testing::click(button);
    } else if (how == QLatin1String("space")) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    } else if (how == QLatin1String("dragged off")) {
        // Press, move and release are sent one by one, with the release at (200, 200), outside the
        // 105 x 49 button. Letting go there must take the press back without a click.
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseMove(button, QPoint(200, 200));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 200));
    } else {
        // Disabled only once the window is up, and then clicked like any other button.
        button->setEnabled(false);
        vcl::testing::click(button);
    }
    // The rows that expect no click prove something only after all posted input has been handled;
    // before that, a late click would be missed.
    QVERIFY(vcl::testing::inputSettled(window_.get()));
    // The expected list holds the button `clicks` times, so 0 gives an empty list and a wrong
    // sender fails as surely as a wrong count.
    QCOMPARE(counter.senders, QList<TObject *>(clicks, button));
}

// The close kind brings its caption and glyph, and a click closes the window it stands on,
// after its OnClick.
void ControlsTest::closeButtonClosesItsWindow() {
    auto *button = new TBitBtn(window_.get());
    button->setKind(TBitBtn::bkClose);
    button->setGeometry(10, 10, 89, 41);
    QCOMPARE(button->caption(), QStringLiteral("閉じる(&C)"));
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->iconSize(), QSize(18, 18));
    ClickCounter counter;
    connect(button, &TButton::OnClick, &counter, &ClickCounter::Click);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    vcl::testing::click(button);
    // Checked repeatedly while events run, so the closing may also come some time after the click
    // has returned.
    QTRY_VERIFY(!window_->isVisible());
    // Looked at after the window has gone, so it shows both that closing did not swallow OnClick
    // and that it fired just once.
    QCOMPARE(counter.senders.size(), 1);
}

void ControlsTest::glyphBesideTheInk_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("the close caption") << QStringLiteral("閉じる(&C)");
    QTest::newRow("ASCII") << QStringLiteral("OK");
    QTest::newRow("leading spaces are no ink") << QStringLiteral("   OK");
    QTest::newRow("trailing spaces are no ink") << QStringLiteral("OK   ");
    QTest::newRow("a caption of spaces: the glyph alone") << QStringLiteral("  ");
    QTest::newRow("no caption: the glyph alone") << QString();
}

// The glyph stands 4 pixels left of the caption's first stroke, and the pair is centred on the
// button by what is drawn, whatever blank the caption's advance holds.
void ControlsTest::glyphBesideTheInk() {
    QFETCH(QString, caption);
    // A plain magenta square makes the glyph easy to find again in the painted button by its exact
    // colour.
    constexpr QRgb kGlyph = 0xFFFF00FF;
    QPixmap glyph(18, 18);
    glyph.fill(QColor::fromRgb(kGlyph));
    auto *button = new TBitBtn(window_.get());
    button->setIcon(QIcon(glyph));
    button->setIconSize(glyph.size());
    button->Caption = caption;
    button->setGeometry(10, 10, 121, 41);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    const QImage image = painted(button);
    QRect cell;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == kGlyph) cell |= QRect(x, y, 1, 1);
    // The box of magenta pixels must be 18 x 18 again, which also shows that the glyph was neither
    // scaled nor clipped.
    QCOMPARE(cell.size(), glyph.size());
    // The caption's strokes: what differs from the face, which is shaded from top to bottom only.
    constexpr int kFrame = 4;
    // Optional, so that a caption without any stroke is told apart from one with ink.
    std::optional<QRect> ink;
    // The outer 4 pixels are left out because the button's border is drawn there. Each row is
    // compared with its own pixel in column 3, since the shading changes from row to row but not
    // along one.
    for (int y = kFrame; y < image.height() - kFrame; ++y)
        for (int x = kFrame; x < image.width() - kFrame; ++x)
            if (!cell.contains(x, y) && image.pixel(x, y) != image.pixel(kFrame - 1, y))
                ink = ink ? *ink | QRect(x, y, 1, 1) : QRect(x, y, 1, 1);
    const bool blank = caption.trimmed().isEmpty();
    QCOMPARE(ink.has_value(), !blank);
    // Without ink the glyph is all there is, and the drawn part ends at its right edge.
    const int right = ink ? ink->right() : cell.right();
    // Counts the blank columns between the two: a glyph ending in column 40 and ink starting in
    // column 45 give 45 - 40 - 1 = 4.
    if (ink) QCOMPARE(ink->left() - cell.right() - 1, 4);
    // One pixel of difference is allowed because an odd remainder cannot be halved: 18 pixels in a
    // width of 121 leave 103, that is 51 and 52.
    const int leftMargin = cell.left(), rightMargin = image.width() - 1 - right;
    QVERIFY2(
        std::abs(leftMargin - rightMargin) <= 1,
        qPrintable(QStringLiteral("%1 px left, %2 px right").arg(leftMargin).arg(rightMargin)));
}

void ControlsTest::pictureDrawnPixelForPixel_data() {
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<int>("block");  // how large each of the picture's pixels is drawn
    QTest::newRow("at its own size") << false << 1;
    QTest::newRow("stretched over the box, never smoothed") << true << 20;
}

// Each pixel of the picture becomes a block of exactly its colour; nothing else is drawn.
void ControlsTest::pictureDrawnPixelForPixel() {
    QFETCH(bool, stretch);
    QFETCH(int, block);
    QImage art(2, 2, QImage::Format_RGB32);
    // Four different colours, so that a picture drawn mirrored, turned or with its channels
    // swapped cannot pass.
    const QRgb colours[2][2] = {{0xFFFF0000, 0xFF00FF00}, {0xFF0000FF, 0xFFFFFFFF}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) art.setPixel(x, y, colours[y][x]);
    const QString file = pictures_.filePath(QStringLiteral("art.png"));
    QVERIFY(art.save(file));
    auto *image = new TImage(window_.get());
    image->setPicture(file);
    image->setStretch(stretch);
    image->setGeometry(10, 10, 40, 40);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // picture() keeps reporting the size of the file's picture, also when it is drawn stretched.
    QCOMPARE(image->picture().size(), QSize(2, 2));
    const QImage shown = painted(image);
    // The ground is taken from the window at (5, 5), clear of the image control, which starts at
    // (10, 10).
    const QRgb ground = painted(window_.get()).pixel(5, 5);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // With block 20 the picture fills the 40 x 40 box, and (25, 3) takes colours[0][1].
            // With block 1 it covers only the 2 x 2 corner, and the test keeps the index within
            // the array for the rest.
            const bool inPicture = x < 2 * block && y < 2 * block;
            const QRgb want = inPicture ? colours[y / block][x / block] : ground;
            QVERIFY2(shown.pixel(x, y) == want, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

// A picture that cannot be read draws nothing; naming another file shows that one.
void ControlsTest::pictureReadAgainWhenRenamed() {
    auto *image = new TImage(window_.get());
    image->setGeometry(10, 10, 40, 40);
    image->setPicture(pictures_.filePath(QStringLiteral("missing.png")));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QImage blank = painted(image);
    QVERIFY(image->picture().isNull());
    // Compared with its own first pixel: the control must be one even colour, with no frame or
    // mark for the missing file.
    QCOMPARE(inkOf(blank, blank.pixel(0, 0)), QRect());
    QImage art(4, 4, QImage::Format_RGB32);
    art.fill(0xFF123456);
    const QString file = pictures_.filePath(QStringLiteral("other.png"));
    QVERIFY(art.save(file));
    // The new name is given while the window is shown, and no other call follows, so setPicture
    // alone has to bring the new picture in.
    image->setPicture(file);
    // (3, 3) is the last pixel of the 4 x 4 picture at its own size, so the whole diagonal up to
    // it must have fitted.
    QCOMPARE(painted(image).pixel(3, 3), 0xFF123456u);
}

QTEST_MAIN(ControlsTest)
#include "test_vcl_controls.moc"
