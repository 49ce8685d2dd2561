// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The main window as built from its description: every control, the menu, the form itself,
// the bindings of the handlers, the look right after start-up and the window font.
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <map>
#include <set>

#include "fixture.h"
#include "game_texts.h"
#include "vcl/placement/workarea.h"

using namespace Qt::StringLiterals;

namespace {

// One row of expectations for one control. WindowTest::controls compares the columns with a
// freshly built window, and other tests reuse the names and geometries, so a change in the
// window's design has to be carried over here.
struct ControlRow {
    // The object name, by which the tests look the control up.
    const char *name;
    const char *className;
    const char *parent;  // empty: the window's client area
    // In the parent's coordinates, so rows with different parents can't be compared with one
    // another directly.
    QRect geometry;
    const char *caption;
    // In pixels, compared with QFont::pixelSize().
    int fontHeight;
    // A name that colourNamed() must know, as with the background below.
    const char *textColour;
    const char *background;  // empty: the desktop's push button paints itself
    int tabOrder;            // within the parent; -1 for controls without a window of their own
    // Compared only where the control is a QPushButton; for labels and panels the value has no
    // effect.
    bool isDefault;
    bool underlined;
};

// The designed window, control by control, in creation order.
// clang-format off
const ControlRow kControls[] = {
    {"Label1", "TLabel", "", {464, 138, 65, 39}, "ＨＩＴ", 35, "clWindowText", "clBtnFace", -1, false, false},
    {"Label2", "TLabel", "", {568, 138, 73, 39}, "blow", 35, "clWindowText", "clBtnFace", -1, false, false},
    {"Label3", "TLabel", "", {528, 202, 33, 31}, "－", 35, "clWindowText", "clBtnFace", -1, false, false},
    {"lblKekka", "TLabel", "", {232, 410, 345, 55}, "", 48, "clMaroon", "clTeal", -1, false, false},
    {"lblCount", "TLabel", "", {24, 16, 185, 41}, "", 29, "clLime", "clBtnFace", -1, false, false},
    {"lblLevel", "TLabel", "", {584, 320, 49, 33}, "", 29, "clYellow", "clTeal", -1, false, false},
    {"btn1", "TButton", "", {259, 86, 54, 51}, "１", 48, "clMaroon", "", 0, false, false},
    {"btn2", "TButton", "", {323, 86, 54, 51}, "２", 48, "clWindowText", "", 1, false, false},
    {"btn3", "TButton", "", {387, 86, 54, 51}, "３", 48, "clWindowText", "", 2, false, false},
    {"btn4", "TButton", "", {259, 142, 54, 51}, "４", 48, "clWindowText", "", 3, false, false},
    {"btn5", "TButton", "", {323, 142, 54, 51}, "５", 48, "clWindowText", "", 4, false, false},
    {"btn6", "TButton", "", {387, 142, 54, 51}, "６", 48, "clWindowText", "", 5, false, false},
    {"btn7", "TButton", "", {259, 198, 54, 51}, "７", 48, "clWindowText", "", 6, false, false},
    {"btn8", "TButton", "", {323, 198, 54, 51}, "８", 48, "clWindowText", "", 7, false, false},
    {"btn9", "TButton", "", {387, 198, 54, 51}, "９", 48, "clWindowText", "", 8, false, false},
    {"btn0", "TButton", "", {323, 254, 54, 51}, "０", 48, "clWindowText", "", 9, false, false},
    {"pnlHit", "TPanel", "", {472, 192, 49, 57}, "", 35, "clAqua", "clBtnFace", 10, false, false},
    {"pnlBlow", "TPanel", "", {576, 192, 49, 57}, "", 35, "clFuchsia", "clBtnFace", 11, false, false},
    {"Panel3", "TPanel", "", {232, 320, 345, 81}, "", 12, "clWindowText", "clBtnFace", 12, false, false},
    {"pnl1", "TPanel", "Panel3", {8, 8, 41, 65}, "", 29, "clBlue", "clBtnFace", 0, false, false},
    {"pnl2", "TPanel", "Panel3", {56, 8, 41, 65}, "", 29, "clBlue", "clBtnFace", 1, false, false},
    {"pnl3", "TPanel", "Panel3", {104, 8, 41, 65}, "", 29, "clBlue", "clBtnFace", 2, false, false},
    {"pnl4", "TPanel", "Panel3", {152, 8, 41, 65}, "", 29, "clBlue", "clBtnFace", 3, false, false},
    {"pnl5", "TPanel", "Panel3", {200, 8, 41, 65}, "", 29, "clBlue", "clBtnFace", 4, false, false},
    {"pnl6", "TPanel", "Panel3", {248, 8, 41, 65}, "", 29, "clBlue", "clBtnFace", 5, false, false},
    {"pnl7", "TPanel", "Panel3", {296, 8, 41, 65}, "", 29, "clBlue", "clBtnFace", 6, false, false},
    {"btnModoru", "TButton", "", {408, 8, 97, 73}, "戻る", 37, "clWindowText", "", 13, false, false},
    {"btnKosan", "TButton", "", {576, 64, 105, 41}, "降参！！", 16, "clWindowText", "", 14, false, false},
    {"btnStart", "TButton", "", {576, 8, 105, 49}, "スタート", 24, "clWindowText", "", 15, true, false},
    {"BitBtn1", "TBitBtn", "", {592, 416, 89, 41}, "閉じる(&C)", 12, "clWindowText", "", 16, false, false},
    {"btnGO", "TButton", "", {256, 8, 137, 73}, "GO!!", 32, "clMaroon", "", 17, false, true},
    {"Panel4", "TPanel", "", {8, 72, 201, 418}, "", 12, "clWindowText", "clBtnFace", 18, false, false},
    {"lblData1", "TLabel", "Panel4", {5, 8, 195, 33}, "", 27, "clNavy", "clBtnFace", -1, false, false},
    {"lblData2", "TLabel", "Panel4", {5, 49, 195, 33}, "", 27, "clNavy", "clBtnFace", -1, false, false},
    {"lblData3", "TLabel", "Panel4", {5, 90, 195, 33}, "", 27, "clNavy", "clBtnFace", -1, false, false},
    {"lblData4", "TLabel", "Panel4", {5, 131, 195, 33}, "", 27, "clYellow", "clBtnFace", -1, false, false},
    {"lblData5", "TLabel", "Panel4", {5, 172, 195, 33}, "", 27, "clYellow", "clBtnFace", -1, false, false},
    {"lblData6", "TLabel", "Panel4", {5, 213, 195, 33}, "", 27, "clYellow", "clBtnFace", -1, false, false},
    {"lblData7", "TLabel", "Panel4", {5, 254, 195, 37}, "", 27, "clMaroon", "clBtnFace", -1, false, false},
    {"lblData8", "TLabel", "Panel4", {5, 295, 195, 33}, "", 27, "clMaroon", "clBtnFace", -1, false, false},
    {"lblData9", "TLabel", "Panel4", {5, 336, 195, 33}, "", 27, "clMaroon", "clBtnFace", -1, false, false},
    {"lblData10", "TLabel", "Panel4", {5, 377, 195, 33}, "", 27, "clRed", "cl3DLight", -1, false, false},
};
// clang-format on

struct MenuRow {
    // The object name of a QMenu where the item opens a submenu, otherwise of a QAction.
    const char *name;
    const char *parent;  // empty: the menu bar
    const char *caption;
    // WindowTest::menu uses only whether this is empty, which must agree with the item being a
    // submenu. What the handlers do is tested in everyHandlerIsBound.
    const char *handler;  // empty: the item opens a submenu
};

// The menu in display order.
// clang-format off
const MenuRow kMenu[] = {
    {"File1", "", "ファイル", ""},
    {"N1", "File1", "ゲームレベル", ""},
    {"L4", "N1", "４桁", "L4Click"},
    {"L5", "N1", "５桁", "L5Click"},
    {"L6", "N1", "６桁", "L6Click"},
    {"L7", "N1", "７桁", "L7Click"},
    {"Exit1", "File1", "終了", "Exit1Click"},
    {"Help1", "", "ヘルプ", ""},
    {"About1", "Help1", "バージョン情報", "About1Click"},
};
// clang-format on

QColor colourNamed(const QString &name) {
    // These colours are the same under any desktop palette, so they are matched by value; the
    // names further down follow the palette.
    static const std::map<QString, QRgb> fixed = {
        {QStringLiteral("clMaroon"), qRgb(128, 0, 0)},
        {QStringLiteral("clLime"), qRgb(0, 255, 0)},
        {QStringLiteral("clYellow"), qRgb(255, 255, 0)},
        {QStringLiteral("clAqua"), qRgb(0, 255, 255)},
        {QStringLiteral("clFuchsia"), qRgb(255, 0, 255)},
        {QStringLiteral("clBlue"), qRgb(0, 0, 255)},
        {QStringLiteral("clNavy"), qRgb(0, 0, 128)},
        {QStringLiteral("clRed"), qRgb(255, 0, 0)},
        {QStringLiteral("clTeal"), qRgb(0, 128, 128)},
    };
    if (const auto it = fixed.find(name); it != fixed.end()) return QColor(it->second);
    // The desktop's scheme.
    const QPalette desktop = QApplication::palette();
    // These roles are read at the time of the call, so the expectation follows whatever palette
    // the application has then.
    if (name == QLatin1String("clBtnFace")) return desktop.color(QPalette::Button);
    if (name == QLatin1String("clWindowText")) return desktop.color(QPalette::WindowText);
    if (name == QLatin1String("cl3DLight")) return desktop.color(QPalette::Midlight);
    // A name in neither list gives an invalid QColor, which reads as black through rgb() and
    // name(). A new colour in the tables therefore needs an entry above.
    return {};
}

// RGB32 makes each pixel opaque, so pixels can be compared directly with QColor::rgb(). grab()
// also paints a widget that has never been shown, which the tests on a DescribedWindow rely on.
QImage rendering(QWidget *widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour that covers most of the image inside a two-pixel margin: the painted background.
QColor dominantColour(const QImage &image) {
    // Ordered by colour value, so of two equally common colours the lower value wins and the
    // result doesn't vary between runs.
    std::map<QRgb, int> counts;
    // The margin keeps bevels and edges out of the count. An image of four pixels or fewer in
    // either direction leaves nothing to count, and the result is then an invalid colour.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) ++counts[image.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto &a, auto &b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

// The match is exact and one pixel is enough. Antialiased edges are blends of text and background,
// so the text must have at least one fully covered pixel to be found.
bool showsColour(const QImage &image, const QColor &colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb()) return true;
    return false;
}

// Position of `control` among the windowed controls of its parent in the focus chain.
int tabRank(QWidget *control) {
    // Counts the windowed siblings passed before the control is reached, which makes the first of
    // them 0. The focus chain is a ring, so the walk ends when it comes back to the window; -1
    // means that the control wasn't met on the way.
    int rank = 0;
    QWidget *start = control->window();
    for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        // Tested before the count goes up, so that a control isn't counted in its own rank.
        if (w == control) return rank;
        // Labels are in Qt's focus chain too but have no tab order in the table, so they are
        // passed over.
        const bool windowed = qobject_cast<QPushButton *>(w) || qobject_cast<TPanel *>(w);
        // Controls inside another panel don't count. btnModoru follows Panel3, whose rank is 12,
        // and has rank 13 wherever pnl1 to pnl7 stand in the chain, because their parent is
        // Panel3.
        if (windowed && w->parentWidget() == control->parentWidget()) ++rank;
    }
    return -1;
}

// A main window built from its description alone: no OnCreate, no show.
class DescribedWindow {
  public:
    TForm1 &form() { return form_; }
    // Searches the whole tree below the form by object name and gives null where nothing has that
    // name.
    QWidget *find(const char *name) {
        return form_.findChild<QWidget *>(QString::fromLatin1(name));
    }

  private:
    // Held by value, so the form goes with this object. The tests declare it after their
    // GameFixture, and it is therefore destroyed first.
    TForm1 form_;
};

// The tables keep their captions, many of them Japanese, as UTF-8 char strings; this decodes them
// for comparison.
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// Qt Test runs the private slots as test functions, and a slot whose name ends in _data supplies
// the rows for the one it is named after. The tests build their own fixture, so what one does to a
// window isn't carried into the next.
class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void descriptionReadsWithoutWarning();
    void controls_data();
    void controls();
    void controlsDoNotOverlap();
    void menu_data();
    void menu();
    void formSettings();
    void iconIsSixteenOpaqueColours();
    void everyHandlerIsBound();
    void closingEndsTheEventLoop_data();
    void closingEndsTheEventLoop();
    void smallerWindowScrollsAndControlsStay();
    void frameFitsTheWorkArea_data();
    void frameFitsTheWorkArea();
    void appearanceAfterStartUp();
    void windowFontResolvesToJapaneseGothic();
    void everyCaptionHasItsGlyphs();
};

// A binding or setting the generated code cannot make is reported as a warning.
void WindowTest::descriptionReadsWithoutWarning() {
    // Has to come before the two windows are built, since it covers only messages that appear
    // after it. The pattern matches any text, so a single warning fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    GameFixture game;
    DescribedWindow described;
    // Without this, a description that was silently not read at all would pass as free of
    // warnings.
    QVERIFY(described.find("btn1"));
}

void WindowTest::controls_data() {
    // The rows carry an index into the table and not the struct, which would otherwise need to be
    // declared as a metatype.
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(kControls)); ++row)
        QTest::newRow(kControls[row].name) << row;
}

// Compares what the control reports first and what it paints afterwards. The order matters,
// because the painting part hides children and may replace the caption, which would spoil the
// earlier comparisons.
void WindowTest::controls() {
    QFETCH(int, row);
    const ControlRow &want = kControls[row];
    GameFixture game;
    DescribedWindow described;
    QWidget *control = described.find(want.name);
    // A failed check returns from the test function, so the pointer can be used freely from here
    // on.
    QVERIFY(control);

    QCOMPARE(control->metaObject()->className(), want.className);
    // An empty parent stands for the ClientArea widget inside the form, not for the form itself.
    QWidget *parent = *want.parent ? described.find(want.parent) : described.find("ClientArea");
    QCOMPARE(control->parentWidget(), parent);
    QCOMPARE(control->geometry(), want.geometry);
    QCOMPARE(control->property("Caption").toString(), text(want.caption));
    QVERIFY(control->isEnabled());
    // isVisible() would be false here, since the window is never shown; isHidden() tells whether
    // the control itself was hidden explicitly.
    QVERIFY(!control->isHidden());

    const QFont font = control->font();
    // This is the family asked for. Which font the system really supplies is checked in
    // windowFontResolvesToJapaneseGothic.
    QCOMPARE(font.family(), kWindowFont);
    QCOMPARE(font.pixelSize(), want.fontHeight);
    QCOMPARE(font.underline(), want.underlined);
    QVERIFY(!font.bold() && !font.italic());

    // What the control paints: its background over the whole box and its text in its colour.
    // An empty caption gets a solid probe glyph so that the text colour shows; the controls a
    // panel holds are put aside so that they cover nothing of it.
    for (QWidget *child : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->hide();
    if (control->property("Caption").toString().isEmpty())
        control->setProperty("Caption", text("■"));
    const QImage painted = rendering(control);
    const QColor textColour = colourNamed(QString::fromLatin1(want.textColour));
    QVERIFY2(showsColour(painted, textColour), qPrintable(textColour.name()));
    // The push buttons leave this column empty, because the desktop's style paints their faces and
    // no fixed colour can be expected.
    if (*want.background) {
        QVERIFY(control->autoFillBackground());
        QCOMPARE(dominantColour(painted).name(),
                 colourNamed(QString::fromLatin1(want.background)).name());
    }

    // Labels have -1 and are skipped; tabRank() doesn't count them either.
    if (want.tabOrder >= 0) QCOMPARE(tabRank(control), want.tabOrder);
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->isDefault(), want.isDefault);
}

// Works on the table alone, which controls() ties to the real window. Pairs are limited to one
// parent because geometries are relative to it, and the address comparison takes each pair once
// and never a row with itself. For example, lblData7 starts at 254 and is 37 high, so its last row
// is 290 and lblData8 at 295 is clear of it.
void WindowTest::controlsDoNotOverlap() {
    GameFixture game;
    for (const ControlRow &a : kControls)
        for (const ControlRow &b : kControls)
            if (&a < &b && std::string_view(a.parent) == b.parent)
                QVERIFY2(!a.geometry.intersects(b.geometry),
                         qPrintable(QStringLiteral("%1 %2").arg(text(a.name), text(b.name))));
}

void WindowTest::menu_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(kMenu)); ++row) QTest::newRow(kMenu[row].name) << row;
}

// Every item under its parent in display order, plain: no short cut, mnemonic, picture or mark.
void WindowTest::menu() {
    QFETCH(int, row);
    const MenuRow &want = kMenu[row];
    GameFixture game;
    DescribedWindow described;
    TForm1 &form = described.form();
    // A submenu is found as a QMenu, and its menuAction() is the entry that stands in the parent's
    // list; a plain item is found as a QAction directly.
    auto *submenu = form.findChild<QMenu *>(text(want.name));
    QAction *item = submenu ? submenu->menuAction() : form.findChild<QAction *>(text(want.name));
    QVERIFY(item);
    QCOMPARE(item->text(), text(want.caption));
    QVERIFY(item->shortcut().isEmpty());
    QVERIFY(item->icon().isNull());
    QVERIFY(item->isEnabled() && item->isVisible());
    // Holds for the window as described. After start-up L4 is ticked, as appearanceAfterStartUp
    // expects.
    QVERIFY(!item->isChecked());
    // An item has either a handler or a submenu, never both and never neither.
    QCOMPARE(bool(submenu), !*want.handler);

    // The cast gives both branches a common type, since QMenu and QMenuBar pointers don't convert
    // to each other.
    QWidget *parent = *want.parent
                          ? static_cast<QWidget *>(form.findChild<QMenu *>(text(want.parent)))
                          : form.menuBar();
    QVERIFY(parent);
    // The expected entries are gathered in table order and compared as a whole list, so an extra
    // entry, a separator, a missing item or a changed order fails. For L5 the list is L4, L5, L6,
    // L7; for Exit1 it is N1, Exit1.
    QList<QAction *> siblings;
    for (const MenuRow &other : kMenu)
        if (std::string_view(other.parent) == want.parent) {
            auto *otherMenu = form.findChild<QMenu *>(text(other.name));
            siblings << (otherMenu ? otherMenu->menuAction()
                                   : form.findChild<QAction *>(text(other.name)));
        }
    QCOMPARE(parent->actions(), siblings);
}

void WindowTest::formSettings() {
    GameFixture game;
    TForm1 &form = game.form();
    QCOMPARE(form.windowTitle(), kTitle);
    QCOMPARE(vcl::testing::designedFrame(form), QRect(55, 50, 705, 542));
    QCOMPARE(form.font().family(), kWindowFont);
    QCOMPARE(form.font().pixelSize(), 12);
    // Sizeable, with the desktop's usual title bar: nothing customised away.
    QVERIFY(!form.windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Neither limit may pin the width to the designed 705, or the window couldn't be resized.
    QVERIFY(form.minimumSize().width() < 705 && form.maximumSize().width() > 705);
    QCOMPARE(form.menuBar(), form.MainMenu1);
    QCOMPARE(dominantColour(rendering(form.ClientArea)), colourNamed(QStringLiteral("clBtnFace")));
}

void WindowTest::iconIsSixteenOpaqueColours() {
    GameFixture game;
    for (const QIcon &icon : {game.form().windowIcon(), QApplication::windowIcon()}) {
        // Asked before the pixmap is taken, because QIcon scales a larger picture down on request
        // and would hide the lack of a real 32 by 32 one.
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        std::set<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // With each pixel opaque, the set below counts pure colours and not the same
                // colour at different opacities.
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
                colours.insert(image.pixel(x, y));
            }
        QVERIFY(colours.size() <= 16);
    }
}

// Each source reaches its own handler: the handler's effect shows on the window.
void WindowTest::everyHandlerIsBound() {
    // A source is operated by `act`, and `reached` then looks for an effect that its handler
    // leaves behind. `source` appears only in the failure message.
    struct Case {
        const char *source;
        std::function<void(TForm1 &)> act;
        std::function<bool(TForm1 &)> reached;
    };
    // The scripted draws must be in place before the click, since starting a game draws the hidden
    // number. It becomes 1234, which the GO and give-up cases rely on.
    const auto start = [](TForm1 &f) {
        vcl::testing::scriptRandom({1, 2, 3, 4});
        click(f.btnStart);
    };
    std::vector<Case> cases = {
        {"btnStart", start, [](TForm1 &f) { return f.lblKekka->caption() == kStartLine; }},
        {"btnModoru",
         [&](TForm1 &f) {
             start(f);
             // Enters a digit so that there is something to take back: unless btnModoru is
             // handled, pnl1 keeps its 5 and the case fails.
             click(f.btn5);
             click(f.btnModoru);
         },
         [](TForm1 &f) { return inputPos == 1 && f.pnl1->caption().isEmpty(); }},
        {"btnGO",
         [&](TForm1 &f) {
             start(f);
             // Enters the hidden number itself, so GO ends in the winning line, which no other
             // source here produces.
             for (QAbstractButton *key : {f.btn1, f.btn2, f.btn3, f.btn4}) click(key);
             click(f.btnGO);
         },
         [](TForm1 &f) { return f.lblKekka->caption() == kWinPrefix + QStringLiteral("1234"); }},
        {"btnKosan",
         [&](TForm1 &f) {
             start(f);
             click(f.btnKosan);
         },
         [](TForm1 &f) { return f.lblKekka->caption() == kGiveUpPrefix + QStringLiteral("1234"); }},
        {"Exit1", [](TForm1 &f) { f.Exit1->trigger(); }, [](TForm1 &f) { return !f.isVisible(); }},
        {"BitBtn1", [](TForm1 &f) { click(f.BitBtn1); }, [](TForm1 &f) { return !f.isVisible(); }},
    };
    // `digit` is captured by value because the loop is over by the time the cases run; `start` may
    // be captured by reference, as it lives to the end of the function.
    for (int digit = 0; digit <= 9; ++digit)
        cases.push_back(
            {"a digit key",
             [&, digit](TForm1 &f) {
                 start(f);
                 click(f.findChild<QAbstractButton *>(QStringLiteral("btn%1").arg(digit)));
             },
             [digit](TForm1 &f) { return f.pnl1->caption() == QString::number(digit); }});
    for (int level = 4; level <= 7; ++level)
        cases.push_back({"a level item",
                         [level](TForm1 &f) {
                             // Makes sure that the last click is a real change of level. For level
                             // 5 the game goes to 7 and then 5; for level 7 it goes to 7, then 4,
                             // then 7 again.
                             f.L7->trigger();  // from a level other than the one chosen
                             if (level == 7) f.L4->trigger();
                             f.findChild<QAction *>(QStringLiteral("L%1").arg(level))->trigger();
                         },
                         [level](TForm1 &f) {
                             // kLevelTexts begins at level 4, so level 6 has index 2.
                             return digitCount == level &&
                                    f.lblLevel->caption() == kLevelTexts[level - 4];
                         }});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A new game for each case, so that a result left by the case before can't pass for the
        // effect of this one.
        GameFixture game;
        game.show();
        cases[i].act(game.form());
        QVERIFY2(cases[i].reached(game.form()),
                 qPrintable(QStringLiteral("%1, case %2").arg(text(cases[i].source)).arg(i)));
    }

    GameFixture game;
    game.show();
    bool aboutShown = false;
    // Queued before the menu item is triggered, because the About box is modal and trigger() comes
    // back only once it is closed. The timer fires inside that modal loop, notes that the box is
    // visible and ends it by setting ModalResult.
    QTimer::singleShot(0, &game.form(), [&] {
        aboutShown = AboutBox->isVisible();
        AboutBox->ModalResult = mrOk;
    });
    game.form().About1->trigger();
    QVERIFY(aboutShown);
}

void WindowTest::closingEndsTheEventLoop_data() {
    QTest::addColumn<bool>("midGame");
    QTest::addColumn<int>("way");
    // Gives six rows, three ways of closing without a game and the same three during one. The
    // numbers 0 to 2 are the values of `way` that the test acts on.
    for (const bool midGame : {false, true}) {
        const char *when = midGame ? "mid-game" : "no game";
        QTest::addRow("終了, %s", when) << midGame << 0;
        QTest::addRow("閉じる, %s", when) << midGame << 1;
        QTest::addRow("close box, %s", when) << midGame << 2;
    }
}

// Run() returns, at once and without a question, whichever way the window is closed.
void WindowTest::closingEndsTheEventLoop() {
    QFETCH(bool, midGame);
    QFETCH(int, way);
    GameFixture game;
    TForm1 &form = game.form();
    bool closedByUs = false, timedOut = false;
    // Queued first because Run() blocks; the window is closed from inside the running event loop.
    QTimer::singleShot(0, &game.form(), [&] {
        if (midGame) click(form.btnStart);
        closedByUs = true;
        if (way == 0) form.Exit1->trigger();
        if (way == 1) click(form.BitBtn1);
        if (way == 2) form.close();
    });
    // Keeps the test from hanging if closing doesn't end the loop. `timedOut` then tells this
    // forced end from a proper one.
    QTimer::singleShot(5000, &game.form(), [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    Application->Run();
    // Run() could also return before the timer fired; that must not count as closing the window.
    QVERIFY(closedByUs);
    QVERIFY(!timedOut);
    QVERIFY(!form.isVisible());
    // Closing leaves the game's state alone: a running game is still marked as running and hasn't
    // been given up or ended on the way out. It also shows that the click on btnStart took effect.
    QCOMPARE(playing, midGame);
}

void WindowTest::smallerWindowScrollsAndControlsStay() {
    GameFixture game;
    game.show();
    TForm1 &form = game.form();
    auto *scroller = form.findChild<QScrollArea *>();
    QVERIFY(scroller);
    // At the designed size nothing needs scrolling, so the bars seen later come from the resize.
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    QVERIFY(!scroller->verticalScrollBar()->isVisible());
    form.resize(400, 300);
    // The layout follows the resize through events, so this one is polled; the vertical bar is
    // then checked directly.
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    // The opposite extreme: in a window larger than the design, controls must neither stretch nor
    // move, and the client area stays in the top left corner instead of being centred.
    form.showMaximized();
    for (const ControlRow &row : kControls)
        QCOMPARE(form.findChild<QWidget *>(text(row.name))->geometry(), row.geometry);
    QCOMPARE(form.ClientArea->pos(), QPoint(0, 0));
}

void WindowTest::frameFitsTheWorkArea_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("frame");
    const QRect designed(55, 50, 705, 542);
    QTest::newRow("1024 x 768: as designed") << QRect(0, 0, 1024, 768) << designed;
    // The limit case: 55 + 705 = 760 and 50 + 542 = 592, so the frame touches both far edges
    // without moving.
    QTest::newRow("760 x 592, just enough") << QRect(0, 0, 760, 592) << designed;
    QTest::newRow("759 wide: one pixel left") << QRect(0, 0, 759, 592) << QRect(54, 50, 705, 542);
    // The height still fits, so only the position gives way: 560 - 542 = 18.
    QTest::newRow("560 high: moved up, whole") << QRect(0, 0, 1024, 560) << QRect(55, 18, 705, 542);
    QTest::newRow("640 x 480: the whole area") << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
    // The area begins at 100, to the right of the designed 55, so the frame is pushed right and
    // keeps its size.
    QTest::newRow("a panel on the left") << QRect(100, 0, 924, 768) << QRect(100, 50, 705, 542);
    // Here 328 is less than the 542 needed. The frame therefore starts at the area's top, 40, and
    // is cut to its height, while the width and the left edge stay as designed.
    QTest::newRow("panels above and below") << QRect(0, 40, 1024, 328) << QRect(55, 40, 705, 328);
    // A null area means no limits, and the frame comes back unchanged.
    QTest::newRow("no screen known") << QRect() << designed;
}

// The designed frame stays where the work area holds it; elsewhere it is moved inside, and made
// smaller only where moving is not enough.
void WindowTest::frameFitsTheWorkArea() {
    QFETCH(QRect, area);
    QFETCH(QRect, frame);
    QCOMPARE(vcl::fitInside(QRect(55, 50, 705, 542), area), frame);
}

void WindowTest::appearanceAfterStartUp() {
    GameFixture game;
    game.show();
    TForm1 &f = game.form();
    QCOMPARE(f.windowTitle(), kTitle);
    QVERIFY(!f.windowIcon().isNull());
    QCOMPARE(f.File1->title(), text("ファイル"));
    QCOMPARE(f.Help1->title(), text("ヘルプ"));
    QCOMPARE(f.L4->isChecked(), true);
    for (TMenuItem *other : {f.L5, f.L6, f.L7}) QCOMPARE(other->isChecked(), false);
    QCOMPARE(f.Label1->caption(), text("ＨＩＴ"));
    QCOMPARE(f.Label2->caption(), text("blow"));
    QCOMPARE(f.Label3->caption(), text("－"));
    // The game starts at level 4, so the first four guess cells are in use and blank, and the
    // remaining three carry the out-of-level mark.
    for (TPanel *empty : {f.pnl1, f.pnl2, f.pnl3, f.pnl4, f.pnlHit, f.pnlBlow})
        QCOMPARE(empty->caption(), QString());
    for (TPanel *marked : {f.pnl5, f.pnl6, f.pnl7}) QCOMPARE(marked->caption(), kOutOfLevel);
    QCOMPARE(f.lblLevel->caption(), kLevelTexts[0]);
    const QImage level = rendering(f.lblLevel);
    QCOMPARE(dominantColour(level), colourNamed(QStringLiteral("clTeal")));
    QVERIFY(showsColour(level, colourNamed(QStringLiteral("clYellow"))));
    for (TLabel *empty : {f.lblCount, f.lblKekka, f.lblData1, f.lblData2, f.lblData3, f.lblData4,
                          f.lblData5, f.lblData6, f.lblData7, f.lblData8, f.lblData9, f.lblData10})
        QCOMPARE(empty->caption(), QString());
    // The game's own variables have to agree with what the window shows.
    QCOMPARE(digitCount, 4);
    QVERIFY(!playing);
}

// The program's own gothic, even where other Japanese fonts are installed.
void WindowTest::windowFontResolvesToJapaneseGothic() {
    GameFixture game;
    game.show();
    QList<QWidget *> widgets = game.form().findChildren<QWidget *>();
    // findChildren() returns descendants only, so the form is added separately.
    widgets << &game.form();
    for (QWidget *widget : widgets)
        QVERIFY2(
            QFontInfo(widget->font()).family() == kOwnFontFamily,
            qPrintable(widget->objectName() + u" gets "_s + QFontInfo(widget->font()).family()));
}

// No caption, menu text, level text or line the game writes may fall back to a box, nor borrow
// a glyph from another font than its own.
void WindowTest::everyCaptionHasItsGlyphs() {
    GameFixture game;
    game.show();
    TForm1 &form = game.form();
    // Each text is paired with the font it is drawn in, since whether a glyph exists depends on
    // the font.
    QList<QPair<QString, QFont>> texts;
    for (const ControlRow &row : kControls) {
        QWidget *control = form.findChild<QWidget *>(text(row.name));
        texts.append({control->property("Caption").toString(), control->font()});
    }
    for (const MenuRow &row : kMenu) texts.append({text(row.caption), form.menuBar()->font()});
    texts.append({kTitle, form.font()});
    QString historyMarks;  // every lap mark a history row can end with
    for (int code = 0x20; code <= 0x7E; ++code) historyMarks += QChar(code);
    for (char16_t code = 0xFF61; code <= 0xFF9F; ++code) historyMarks += QChar(code);
    // Joined into one text because only the characters matter here, not how the line looks.
    texts.append({kStartLine + kWinPrefix + kGiveUpPrefix, form.lblKekka->font()});
    texts.append({kCountPrefix, form.lblCount->font()});
    texts.append({kOutOfLevel, form.pnl5->font()});
    for (const QString &level : kLevelTexts) texts.append({level, form.lblLevel->font()});
    // lblData1 stands for all ten history rows, to which the table gives the same font height.
    texts.append({historyMarks, form.lblData1->font()});
    for (const auto &[caption, font] : texts) {
        // QRawFont is one physical font without Qt's fallback to others, so supportsCharacter()
        // below tells whether this very font has the glyph. QFontMetrics could count a borrowed
        // one as present.
        const QRawFont drawnIn = QRawFont::fromFont(font);
        // compare() gives 0 for equal names, hence the negation.
        QVERIFY2(!drawnIn.familyName().compare(kOwnFontFamily, Qt::CaseInsensitive),
                 qPrintable(caption + u" is drawn in "_s + drawnIn.familyName()));
        // Walks whole code points, so a character stored as a surrogate pair would be asked for
        // once and not as two halves.
        for (const char32_t character : caption.toUcs4()) {
            if (character == u'&') continue;  // the underline prefix, never drawn
            QVERIFY2(drawnIn.supportsCharacter(character),
                     qPrintable(QStringLiteral("U+%1 of %2")
                                    .arg(character, 4, 16, QLatin1Char('0'))
                                    .arg(caption)));
        }
    }
}

QTEST_MAIN(WindowTest)
#include "test_window.moc"
