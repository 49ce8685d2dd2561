// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The form base: a top-level window built by the code uic generates from its Qt Designer
// description, with the settings a VCL form has. A VCL form is a main window and a dialog box at
// once (ShowModal, ModalResult, a default button), so it is a QDialog; the main form is made a
// plain window.
#pragma once

#include <QDialog>
#include <QPixmap>

#include "controls/modalresults.h"
#include "controls/property.h"
#include "runtime/sysutils.h"

class QMenuBar;
class QScrollArea;

// Left, Top, Width and Height are the outer frame; ClientWidth and ClientHeight, where given
// instead, the area inside it. BorderStyle bsDialog gives a fixed-size frame with only a close
// box; Position poScreenCenter centres the first showing on the monitor of its owner.
class TForm : public QDialog {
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

    int modalResult() const { return result(); }
    // Any result but mrNone ends a modal showing.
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
    TFormBorderStyle borderStyle() const { return borderStyle_; }
    QPixmap icon() const { return icon_; }
    void setIcon(const QPixmap &icon);

    // The menu bar of the window description, or none.
    QMenuBar *menuBar() const;

  signals:
    void OnCreate(TObject *Sender);

  public slots:
    // The close box and Alt+F4 end a modal showing with Cancel, as they close the main form.
    void reject() override;

  protected:
    // No button of a form is a cancel button: Escape closes nothing.
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void layOut_();

    QScrollArea *scroller_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int clientWidth_ = 0, clientHeight_ = 0;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    QPixmap icon_;
};
