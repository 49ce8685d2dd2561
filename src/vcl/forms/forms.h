// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The form base: a top-level window built by the code uic generates from its Qt Designer
// description, with the settings a VCL form has.
#pragma once

#include <QMainWindow>
#include <QPixmap>

#include "controls/property.h"
#include "runtime/sysutils.h"

class QScrollArea;

namespace vcl {
class ModalShowing;
}

// Left, Top, Width and Height are the outer frame; ClientWidth and ClientHeight, where given
// instead, the area inside it. BorderStyle bsDialog gives a fixed-size frame with only a close
// box; Position poScreenCenter centres the first showing on the primary screen.
class TForm : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int Left MEMBER left_ WRITE setLeft)
    Q_PROPERTY(int Top MEMBER top_ WRITE setTop)
    Q_PROPERTY(int Width MEMBER width_ WRITE setWidth)
    Q_PROPERTY(int Height MEMBER height_ WRITE setHeight)
    Q_PROPERTY(int ClientWidth MEMBER clientWidth_ WRITE setClientWidth)
    Q_PROPERTY(int ClientHeight MEMBER clientHeight_ WRITE setClientHeight)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(TPosition Position MEMBER position_ WRITE setPosition)
    Q_PROPERTY(TFormBorderStyle BorderStyle MEMBER borderStyle_ WRITE setBorderStyle)
    Q_PROPERTY(QPixmap Icon READ icon WRITE setIcon)

  public:
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)
    enum TFormBorderStyle { bsSizeable, bsDialog };
    Q_ENUM(TFormBorderStyle)

    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    // Once the description is built: every part of a form that the description does not make
    // is attached here, in one place; then OnCreate fires.
    void AfterConstruction();
    // Closes the window; closing the main form ends the program.
    void Close();
    // Shows the form with every other window of the program locked until its modal result is
    // set, then hides it and returns that result.
    int ShowModal();

    TProperty<TForm, int> ModalResult{this, &TForm::modalResult, &TForm::setModalResult};

    int modalResult() const;
    void setModalResult(const int &result);
    String caption() const { return windowTitle(); }
    void setCaption(const String &caption) { setWindowTitle(caption); }
    void setLeft(int left) { left_ = left; }
    void setTop(int top) { top_ = top; }
    void setWidth(int width) { width_ = width; }
    void setHeight(int height) { height_ = height; }
    void setClientWidth(int width) { clientWidth_ = width; }
    void setClientHeight(int height) { clientHeight_ = height; }
    int fontHeight() const;
    void setFontHeight(const int &pixels);
    void setPosition(TPosition position) { position_ = position; }
    void setBorderStyle(TFormBorderStyle style);
    QPixmap icon() const { return icon_; }
    void setIcon(const QPixmap &icon);

    // The client area below the menu bar, parent of the window's controls.
    QWidget *clientArea() const { return client_; }

  signals:
    void OnCreate(TObject *Sender);
    // The window has closed; a form shown modally only ends its showing instead.
    void Closed();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void placeClientArea_();

    QWidget *client_ = nullptr;
    QScrollArea *scroller_ = nullptr;
    vcl::ModalShowing *modal_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int clientWidth_ = 0, clientHeight_ = 0;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    QPixmap icon_;
};
