// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/button.h"

#include <QDialog>
#include <QStyleOptionButton>

// Which button is the default one is the form's to say: it does not follow the focus of itself,
// as a dialog's buttons otherwise do in Qt.
TButton::TButton(QWidget *parent) : Captioned(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TButton::click_);
}

// A form shown modally takes the button's modal result, which its OnClick handler may still
// change, and the showing ends with the result the form has then.
void TButton::click_() {
    auto *form = qobject_cast<QDialog *>(window());
    if (!form || !form->isModal() || !form->isVisible()) form = nullptr;
    if (form && modalResult_ != mrNone) form->setResult(modalResult_);
    emit OnClick(this);
    if (form && form->result() != mrNone) form->done(form->result());
}

void TButton::keepFocusMark(bool kept) {
    if (kept == focusMarkKept_) return;
    focusMarkKept_ = kept;
    update();
}

void TButton::initStyleOption(QStyleOptionButton *option) const {
    QPushButton::initStyleOption(option);
    if (focusMarkKept_) option->state |= QStyle::State_HasFocus;
}
