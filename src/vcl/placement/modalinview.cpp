// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/modalinview.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

#include "windowsystem/windowsystem.h"

namespace vcl {

namespace {

// Only a window manager groups windows: on Qt's platforms without one, a transient would leave
// the activation with its parent.
bool windowManaged() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

constexpr Qt::WindowStates kDesktopSized = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

KeepModalInView::KeepModalInView(QWidget *modal, QWidget *owner) : modal_(modal), owner_(owner) {
    for (QWidget *window : {modal, owner})
        if (window) window->installEventFilter(this);
    if (!windowManaged()) return;
    // Made before the window is mapped, so the desktop knows the pair at once.
    modal->winId();
    watchStates_(modal->windowHandle());
    if (!owner || owner == modal) return;
    // The forms belong to the application, not to one another, so Qt cannot know the owner of a
    // form shown modally.
    modal->windowHandle()->setTransientParent(owner->windowHandle());
}

KeepModalInView::~KeepModalInView() {
    if (window_) {
        window_->removeEventFilter(this);
        window_->setTransientParent(nullptr);
    }
    if (modal_ && fixedSize_.isValid()) modal_->setMaximumSize(fixedSize_);
}

bool KeepModalInView::showAgain() { return std::exchange(showAgain_, false); }

// Qt's title bar asks for a state at once, before the desktop has given it: what is asked is
// heard from the window's signal, what the desktop gave from the window system's event.
void KeepModalInView::watchStates_(QWindow *window) {
    window_ = window;
    window->installEventFilter(this);
    connect(window, &QWindow::windowStateChanged, this, &KeepModalInView::stateAsked_);
}

// Whatever asked for it, the box has to be ready for the desktop's size before the desktop
// gives it.
void KeepModalInView::stateAsked_(Qt::WindowState state) {
    if (!modal_) return;
    if ((state & kDesktopSized) && windowsystem::bindsEnlargedSize() && !fixedSize_.isValid() &&
        modal_->minimumSize() == modal_->maximumSize()) {
        fixedSize_ = modal_->maximumSize();
        modal_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if ((state & Qt::WindowMinimized) && !windowsystem::restoresMinimised())
        QMetaObject::invokeMethod(this, &KeepModalInView::hideToShowAgain_, Qt::QueuedConnection);
}

// Once the desktop has let the box go, it is of its own size again.
void KeepModalInView::stateApplied_(Qt::WindowStates states) {
    if (!fixedSize_.isValid()) return;
    if (states & kDesktopSized)
        QMetaObject::invokeMethod(this, &KeepModalInView::letGoOfState_, Qt::QueuedConnection);
    else if (modal_)
        modal_->setMaximumSize(std::exchange(fixedSize_, QSize()));
}

void KeepModalInView::letGoOfState_() {
    if (window_ && (window_->windowStates() & kDesktopSized))
        window_->setWindowStates(window_->windowStates() & ~kDesktopSized);
}

// The desktop's minimising reaches the window as a change of its state; it is answered once the
// change has been handled, as the desktop may minimise the other window of the two right after.
bool KeepModalInView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::WindowStateChange) return false;
    if (watched == window_) {
        if (event->spontaneous()) stateApplied_(window_->windowStates());
        return false;
    }
    auto *window = qobject_cast<QWidget *>(watched);
    if (window && window->isMinimized() && !queued_) {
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

// Hiding ends the modal showing; showAgain tells its loop to show the window again.
void KeepModalInView::hideToShowAgain_() {
    if (!modal_ || !modal_->isVisible()) return;
    showAgain_ = true;
    modal_->hide();
}

}  // namespace vcl
