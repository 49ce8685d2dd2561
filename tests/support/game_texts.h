// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Texts the game shows, as the player sees them.
#pragma once

#include <QString>

#include <array>

inline const QString kTitle = QString::fromUtf8("ゾルヴェンダ　ＤＸ　Ｖｅｒ １．２");
inline const QString kWindowFont = QString::fromUtf8("ＭＳ Ｐゴシック");
// The gothic the program carries, standing in for kWindowFont where that is not installed.
inline const QString kOwnFontFamily = QString::fromUtf8("ZOLVENDA P Gothic");
inline const QString kStartLine = QString::fromUtf8(" ＳＴＡＲＴ ! !");
inline const QString kCountPrefix = QString::fromUtf8("Count : ");
inline const QString kWinPrefix = QString::fromUtf8("正解!! ");
inline const QString kGiveUpPrefix = QString::fromUtf8("残念!! ");
inline const QString kOutOfLevel = QString::fromUtf8("×");
inline const QString kCloseCaption = QString::fromUtf8("閉じる(&C)");
// Level N has the text kLevelTexts[N - 4], on the level label and on its menu item.
inline const std::array<QString, 4> kLevelTexts = {
    QString::fromUtf8("４桁"), QString::fromUtf8("５桁"), QString::fromUtf8("６桁"),
    QString::fromUtf8("７桁")};
