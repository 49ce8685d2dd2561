// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "runtime/sysutils.h"

String IntToStr(int value) { return QString::number(value); }

String CharToStr(int code) {
    code &= 0xFF;
    if (code >= 0x20 && code <= 0x7E) return QString(QChar(code));
    // Half-width katakana sit at A1..DF in code page 932 and at FF61..FF9F in Unicode.
    if (code >= 0xA1 && code <= 0xDF) return QString(QChar(0xFF61 + (code - 0xA1)));
    return {};
}
