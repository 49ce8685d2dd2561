// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The menu bar and its items.
#pragma once

#include <QAction>
#include <QMenuBar>

class TMainMenu : public QMenuBar {
    Q_OBJECT

  public:
    explicit TMainMenu(QWidget *parent = nullptr);
};

// A menu command: the action uic builds from the description's <action>, bound to its handler
// by the description's connection from triggered(). A checkable item turns its own check mark
// over before its handler runs.
using TMenuItem = QAction;
