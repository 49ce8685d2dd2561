// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/menus.h"

TMainMenu::TMainMenu(QWidget *parent) : QMenuBar(parent) {}

TMenuItem::TMenuItem(QObject *parent) : QAction(parent) {
    connect(this, &QAction::triggered, this, &TMenuItem::chosen_);
}

TMenuItem *TMenuItem::replacing_(QAction *&built) {
    auto *item = new TMenuItem(built->parent());
    item->setObjectName(built->objectName());
    item->setText(built->text());
    item->setCheckable(built->isCheckable());
    item->setCheckedMark(built->isChecked());
    for (QObject *holder : built->associatedObjects())
        if (auto *menu = qobject_cast<QWidget *>(holder)) {
            menu->insertAction(built, item);
            menu->removeAction(built);
        }
    delete built;
    built = item;
    return item;
}

void TMenuItem::setCheckedMark(const bool &checked) {
    checked_ = checked;
    // An item only shows a mark once it has been given one; until then it is a plain command.
    if (checked && !isCheckable()) setCheckable(true);
    setChecked(checked);
}

void TMenuItem::chosen_() {
    // QAction has already toggled its own mark; put back the one the game assigned.
    if (isCheckable()) setChecked(checked_);
    emit OnClick(this);
}
