// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The frame of a dialog box as the game's desktop draws it: a title bar with a close box only,
// no icon, and no button of its own in the task bar. Qt asks the window manager for the close
// box alone, but still offers an icon and the system menu, and leaves the box in the task bar.
#pragma once

#include <QObject>

class QWidget;

namespace vcl {

class DialogFrame : public QObject {
    Q_OBJECT

  public:
    // Watches `dialog`, which owns the watcher; on X11 each showing gets that frame.
    explicit DialogFrame(QWidget *dialog);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget *dialog_;
};

}  // namespace vcl
