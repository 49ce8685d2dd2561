// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What ShowModal returns: the modal result a button or the form was given.
#pragma once

// None while a form is shown modally; OK (QDialog's Accepted); Cancel, also from the close box
// and Alt+F4.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
