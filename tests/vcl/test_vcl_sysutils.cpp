// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The run-time calls the game builds its texts and its hidden number with: IntToStr, CharToStr,
// and Randomize and Random as the program links them.
#include <QtTest>

#include <climits>
#include <set>

#include "vcl/runtime/sysutils.h"

class SysUtilsTest : public QObject {
    Q_OBJECT

  private slots:
    void intToStr_data();
    void intToStr();
    void charToStr_data();
    void charToStr();
    void charToStrGivesOneCharacterOrNothing();
    void randomStaysBelowItsRange_data();
    void randomStaysBelowItsRange();
    void randomDrawsEveryValue();
    void randomizeStartsAFreshSequence();
};

void SysUtilsTest::intToStr_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << QStringLiteral("0");
    QTest::newRow("one digit") << 7 << QStringLiteral("7");
    QTest::newRow("no leading zero, no grouping") << 2240 << QStringLiteral("2240");
    QTest::newRow("negative") << -12 << QStringLiteral("-12");
    QTest::newRow("largest") << INT_MAX << QStringLiteral("2147483647");
    QTest::newRow("smallest") << INT_MIN << QStringLiteral("-2147483648");
}

// ASCII digits whatever the locale: the game compares and joins them as such.
void SysUtilsTest::intToStr() {
    QFETCH(int, value);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    QCOMPARE(IntToStr(value), text);
    QLocale::setDefault(QLocale::c());
}

void SysUtilsTest::charToStr_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("space, the first lap mark") << 32 << QStringLiteral(" ");
    QTest::newRow("exclamation mark") << 33 << QStringLiteral("!");
    QTest::newRow("double quotation mark") << 34 << QStringLiteral("\"");
    QTest::newRow("ampersand") << 38 << QStringLiteral("&");
    QTest::newRow("apostrophe") << 39 << QStringLiteral("'");
    QTest::newRow("backslash, not the yen sign") << 92 << QStringLiteral("\\");
    QTest::newRow("tilde, the last printable") << 126 << QStringLiteral("~");
    QTest::newRow("DEL") << 127 << QString();
    QTest::newRow("lead byte 0x81") << 0x81 << QString();
    QTest::newRow("0xA0, unassigned") << 0xA0 << QString();
    QTest::newRow("first half-width katakana") << 0xA1 << QStringLiteral("｡");
    QTest::newRow("half-width a") << 0xB1 << QStringLiteral("ｱ");
    QTest::newRow("last half-width katakana") << 0xDF << QStringLiteral("ﾟ");
    QTest::newRow("lead byte 0xE0") << 0xE0 << QString();
    QTest::newRow("0xFF") << 0xFF << QString();
    QTest::newRow("NUL") << 0 << QString();
    QTest::newRow("control code") << 31 << QString();
}

void SysUtilsTest::charToStr() {
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(CharToStr(code), text);
}

// The lap marks take every code 0 .. 255: each is one character or nothing, and no two codes
// show the same character.
void SysUtilsTest::charToStrGivesOneCharacterOrNothing() {
    std::set<QString> shown;
    int withCharacter = 0;
    for (int code = 0; code < 256; ++code) {
        const QString text = CharToStr(code);
        QVERIFY2(text.size() <= 1, qPrintable(QString::number(code)));
        if (text.isEmpty()) continue;
        ++withCharacter;
        QVERIFY2(shown.insert(text).second, qPrintable(QString::number(code)));
        QVERIFY2(text.at(0).isPrint(), qPrintable(QString::number(code)));
    }
    QCOMPARE(withCharacter, 95 + 63);  // printable ASCII and the half-width katakana
}

void SysUtilsTest::randomStaysBelowItsRange_data() {
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("highest");  // the highest value Random may give
    QTest::newRow("one") << 1 << 0;
    QTest::newRow("two") << 2 << 1;
    QTest::newRow("the digits") << 10 << 9;
    QTest::newRow("large") << INT_MAX << INT_MAX - 1;
    QTest::newRow("zero gives 0") << 0 << 0;
    QTest::newRow("negative gives 0") << -5 << 0;
}

void SysUtilsTest::randomStaysBelowItsRange() {
    QFETCH(int, range);
    QFETCH(int, highest);
    Randomize();
    for (int draw = 0; draw < 2000; ++draw) {
        const int value = Random(range);
        QVERIFY2(value >= 0 && value <= highest, qPrintable(QString::number(value)));
    }
}

// The hidden number is drawn digit by digit from Random(10): every digit must come up, and
// about as often as the others.
void SysUtilsTest::randomDrawsEveryValue() {
    Randomize();
    constexpr int kDraws = 10000;
    int counts[10] = {};
    for (int draw = 0; draw < kDraws; ++draw) ++counts[Random(10)];
    for (int digit = 0; digit < 10; ++digit)
        QVERIFY2(counts[digit] > kDraws / 10 * 3 / 4 && counts[digit] < kDraws / 10 * 5 / 4,
                 qPrintable(QStringLiteral("%1 drawn %2 times").arg(digit).arg(counts[digit])));
}

// Each Start reseeds from the clock: two games must not share their draws.
void SysUtilsTest::randomizeStartsAFreshSequence() {
    auto sequence = [] {
        Randomize();
        QList<int> draws;
        for (int draw = 0; draw < 32; ++draw) draws << Random(INT_MAX);
        return draws;
    };
    const QList<int> first = sequence();
    QTest::qWait(2);
    QVERIFY(sequence() != first);
}

QTEST_GUILESS_MAIN(SysUtilsTest)
#include "test_vcl_sysutils.moc"
