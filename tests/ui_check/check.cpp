// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Compiles the generated window code; nothing is linked or run.
#include "ui_label.h"

void buildCheckForm(TForm *form) { Ui::TCheckForm().setupUi(form); }
