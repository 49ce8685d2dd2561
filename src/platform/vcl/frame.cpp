#include "vcl/frame.h"

#include <QShowEvent>
#include <QWidget>
#include <QWindow>

namespace vcl {

QMargins FrameOf(const QWidget *window) {
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

FrameWatcher::FrameWatcher(QWidget *window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void FrameWatcher::check_() {
    const QMargins frame = FrameOf(window_);
    if (!frame.isNull()) framed(frame);
}

bool FrameWatcher::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::Show:
                showing(*static_cast<QShowEvent *>(event));
                // The desktop frames a window before it first draws it; that may move nothing,
                // so the widget hears of it only through its native window.
                if (window_->windowHandle()) window_->windowHandle()->installEventFilter(this);
                check_();
                break;
            case QEvent::Hide:
                hidden();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate:
                check_();
                break;
            default:
                break;
        }
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
        check_();
    }
    return false;
}

}  // namespace vcl
