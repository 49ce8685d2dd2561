// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Showing a window modally, as ShowModal does: the window shown with every other window of the
// program locked, until its modal result is set; then it is hidden again and the window that
// was active before is active again.
#pragma once

#include <QObject>

class QEventLoop;
class QWidget;

namespace vcl {

// Modal results: 0 while none is set; 1 OK; 2 Cancel, also from the close box and Alt+F4.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class ModalShowing : public QObject {
    Q_OBJECT

  public:
    // Watches `window`, which owns it.
    explicit ModalShowing(QWidget *window);

    // Shows the window and handles events until the modal result is set; returns it.
    int Show();
    bool Running() const { return loop_ != nullptr; }
    int Result() const { return result_; }
    void SetResult(int result);

    // The modal showing of the window that `control` stands on, if that window has one.
    static ModalShowing *Of(const QWidget *control);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget *window_;
    int result_ = mrNone;
    QEventLoop *loop_ = nullptr;
};

}  // namespace vcl
