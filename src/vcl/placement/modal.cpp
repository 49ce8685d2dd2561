// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/modal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "placement/modalinview.h"

namespace vcl {

ModalShowing::ModalShowing(QWidget *window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

ModalShowing *ModalShowing::Of(const QWidget *control) {
    return control->window()->findChild<ModalShowing *>(QString(), Qt::FindDirectChildrenOnly);
}

void ModalShowing::SetResult(int result) {
    result_ = result;
    if (loop_ && result != mrNone) loop_->exit();
}

int ModalShowing::Show() {
    QPointer<QWidget> previous = QApplication::activeWindow();
    result_ = mrNone;
    window_->setWindowModality(Qt::ApplicationModal);
    const KeepModalInView inView(window_, previous);
    window_->show();
    window_->raise();
    window_->activateWindow();
    QEventLoop loop;
    loop_ = &loop;
    if (result_ == mrNone) loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    // The program was told to end while the window was up.
    if (result_ == mrNone) result_ = mrCancel;
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    if (previous && previous != window_) previous->activateWindow();
    return result_;
}

bool ModalShowing::eventFilter(QObject *watched, QEvent *event) {
    if (watched != window_ || !loop_) return false;
    if (event->type() == QEvent::Close) {
        // The close box of a window shown modally only ends its modal showing.
        event->ignore();
        SetResult(mrCancel);
        return true;
    }
    // Hidden from elsewhere while shown modally: the loop must not go on waiting.
    if (event->type() == QEvent::Hide && !event->spontaneous() && result_ == mrNone)
        SetResult(mrCancel);
    return false;
}

}  // namespace vcl
