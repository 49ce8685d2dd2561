// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/button.h"

#include <QDialog>

TButton::TButton(QWidget *parent) : Captioned(parent) {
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
