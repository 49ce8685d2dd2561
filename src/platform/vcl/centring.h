// First-show centring (Position poScreenCenter): the window's first showing is centred on the
// primary screen by its outer size; every later showing opens where the window was left.
#pragma once

#include "vcl/frame.h"

namespace vcl {

class ScreenCentring : public FrameWatcher {
    Q_OBJECT

  public:
    explicit ScreenCentring(QWidget *window);

  signals:
    // The first showing has begun: from now on the window's position is its own.
    void Done();

  protected:
    void showing(const QShowEvent &event) override;
    void hidden() override { pending_ = false; }
    void framed(const QMargins &frame) override;

  private:
    void centre_(const QMargins &frame);
    QMargins expectedFrame_() const;

    bool done_ = false;
    bool pending_ = false;  // centred on a guess of the frame, not yet on the frame itself
};

}  // namespace vcl
