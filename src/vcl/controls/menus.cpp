// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/menus.h"

TMainMenu::TMainMenu(QWidget *parent) : QMenuBar(parent) {}
