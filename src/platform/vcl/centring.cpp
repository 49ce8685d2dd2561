#include "vcl/centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vcl {

ScreenCentring::ScreenCentring(QWidget *window) : FrameWatcher(window) {}

void ScreenCentring::showing(const QShowEvent &event) {
    if (done_ || event.spontaneous()) return;
    done_ = true;
    centre_(expectedFrame_());
    pending_ = true;
    emit Done();
}

// Centred again on its own frame once that is known, which moves it only where that frame
// differs from the guess.
void ScreenCentring::framed(const QMargins &frame) {
    if (!pending_) return;
    pending_ = false;
    centre_(frame);
}

// Until the desktop has framed this window, its frame is taken to be as thick as that of
// another window of the program the desktop has framed already, so that the first showing
// lands centred at once.
QMargins ScreenCentring::expectedFrame_() const {
    const QMargins own = FrameOf(window());
    if (!own.isNull()) return own;
    for (const QWindow *other : QGuiApplication::topLevelWindows())
        if (other != window()->windowHandle() && other->isVisible() &&
            !other->frameMargins().isNull())
            return other->frameMargins();
    return {};
}

void ScreenCentring::centre_(const QMargins &frame) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize outer = window()->size().grownBy(frame);
    const QSize desk = screen->geometry().size();
    window()->move(std::max(0, (desk.width() - outer.width()) / 2),
                   std::max(0, (desk.height() - outer.height()) / 2));
}

}  // namespace vcl
