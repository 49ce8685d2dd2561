// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/modalinview.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace vcl {

namespace {

// Only a window manager groups windows: on Qt's platforms without one, a transient would leave
// the activation with its parent.
bool windowManaged() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

KeepModalInView::KeepModalInView(QWidget *modal, QWidget *owner) : modal_(modal), owner_(owner) {
    for (QWidget *window : {modal, owner})
        if (window) window->installEventFilter(this);
    if (!owner || owner == modal || !windowManaged()) return;
    // The forms belong to the application, not to one another, so Qt cannot know the owner of a
    // form shown modally: made before the window is mapped, so the desktop knows the pair at once.
    modal->winId();
    modal->windowHandle()->setTransientParent(owner->windowHandle());
}

KeepModalInView::~KeepModalInView() {
    if (modal_ && modal_->windowHandle()) modal_->windowHandle()->setTransientParent(nullptr);
}

// The desktop's minimising reaches the window as a change of its state; it is answered once the
// change has been handled, as the desktop may minimise the other window of the two right after.
bool KeepModalInView::eventFilter(QObject *watched, QEvent *event) {
    auto *window = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::WindowStateChange && window && window->isMinimized() && !queued_) {
        queued_ = true;
        QMetaObject::invokeMethod(this, &KeepModalInView::showBothAgain_, Qt::QueuedConnection);
    }
    return false;
}

// A maximised owner comes back maximised.
void KeepModalInView::showBothAgain_() {
    queued_ = false;
    for (QWidget *window : {owner_.data(), modal_.data()})
        if (window && window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (!modal_ || !modal_->isVisible()) return;
    modal_->raise();
    modal_->activateWindow();
}

}  // namespace vcl
