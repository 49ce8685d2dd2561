// What the desktop's frame around a window is. Qt learns its thickness from the window system
// some time after the window is first shown; a room that needs it derives from FrameWatcher and
// hears of it in framed().
#pragma once

#include <QMargins>
#include <QObject>

class QShowEvent;
class QWidget;

namespace vcl {

// The thickness of the frame around `window`, null until the desktop has framed it.
QMargins FrameOf(const QWidget *window);

class FrameWatcher : public QObject {
    Q_OBJECT

  public:
    // Watches `window`, which owns the watcher.
    explicit FrameWatcher(QWidget *window);

  protected:
    QWidget *window() const { return window_; }
    // Each time the frame may have become known or changed, once it is known.
    virtual void framed(const QMargins &frame) = 0;
    // Before the window is shown, so that a move lands before it is mapped.
    virtual void showing(const QShowEvent &) {}
    virtual void hidden() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void check_();

    QWidget *window_;
};

}  // namespace vcl
