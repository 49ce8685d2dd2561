#include "vcl/menus.h"

TMainMenu::TMainMenu(QWidget *parent) : QMenuBar(parent) {}

TMenuItem::TMenuItem(QObject *parent) : QAction(parent) {
    connect(this, &QAction::triggered, this, &TMenuItem::chosen_);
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
