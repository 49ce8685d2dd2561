// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Randomize and Random as the tests have them: the program's generator, with a script of draws
// in front of it. Linked instead of the layer's randomize.cpp.
#include "vcl_testing.h"

#include <QApplication>
#include <QKeySequence>
#include <QtTest>

#include <deque>

#include "vcl/forms.h"
#include "vcl/random.h"
#include "vcl/sysutils.h"

namespace {

vcl::RandomGenerator generator;
std::deque<int> script;

}  // namespace

void Randomize() { generator.Reseed(); }

int Random(int range) {
    if (range <= 0) return 0;
    if (!script.empty()) {
        const int value = script.front();
        script.pop_front();
        if (value >= 0 && value < range) return value;
    }
    return generator.Below(range);
}

namespace vcl::testing {

void ScriptRandom(std::vector<int> values) { script.assign(values.begin(), values.end()); }

int ScriptedRandomLeft() { return static_cast<int>(script.size()); }

QRect DesignedFrame(const TForm &form) {
    return {form.property("Left").toInt(), form.property("Top").toInt(),
            form.property("Width").toInt(), form.property("Height").toInt()};
}

void Type(const QString &keys) {
    const QKeyCombination key = QKeySequence::fromString(keys)[0];
    QWidget *target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

void Click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

}  // namespace vcl::testing
