// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/button.h"

#include "placement/modal.h"

TButton::TButton(QWidget *parent) : Captioned(parent) {
    connect(this, &QPushButton::clicked, this, &TButton::click_);
}

void TButton::click_() {
    if (modalResult_ != vcl::mrNone)
        if (vcl::ModalShowing *showing = vcl::ModalShowing::Of(this))
            showing->SetResult(modalResult_);
    emit OnClick(this);
}
