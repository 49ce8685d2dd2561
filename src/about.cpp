// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "about.h"

TAboutBox *AboutBox = nullptr;
