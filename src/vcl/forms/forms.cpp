// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "forms/forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "forms/accessibility.h"
#include "forms/focusinview.h"
#include "forms/keyboard.h"
#include "graphics/graphics.h"
#include "graphics/pixelart.h"
#include "placement/centring.h"
#include "placement/designedgeometry.h"
#include "placement/frame.h"
#include "placement/modalinview.h"
#include "placement/wholepixels.h"

// A form is a plain window until its BorderStyle makes it a dialog box.
TForm::TForm(QWidget *parent) : QDialog(parent, Qt::Window) {}

TForm::~TForm() = default;

// Each of these is a part of its own; the form only puts them together.
void TForm::AfterConstruction() {
    layOut_();
    vcl::placeAsDesigned(this,
                         {QRect(left_, top_, width_, height_), QSize(clientWidth_, clientHeight_),
                          borderStyle_ == bsDialog, scroller_->widget()->minimumSize()},
                         menuBar());
    if (position_ == poScreenCenter)
        connect(new vcl::ScreenCentring(this), &vcl::ScreenCentring::done, this,
                [this] { position_ = poDesigned; });
    if (borderStyle_ == bsDialog)
        new vcl::DialogFrame(this);  // a close box only, no task bar
    else
        new vcl::WholePixelSteps(this);
    new vcl::FormKeyboard(this, menuBar(), scroller_->widget());
    vcl::attachAnnouncer(this);
    emit OnCreate(this);
}

// The menu bar along the top, and below it the controls, which keep their places whatever the
// window's size: when the window is smaller than they need, scroll bars bring the rest into view.
void TForm::layOut_() {
    auto *client = findChild<QWidget *>(QStringLiteral("ClientArea"), Qt::FindDirectChildrenOnly);
    if (!client) client = new QWidget;
    const QRect extent = client->childrenRect();
    client->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    scroller_ = new QScrollArea;
    scroller_->setObjectName(QStringLiteral("ClientScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    // Only the controls take the keyboard focus, never the area that holds them.
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(client);
    new vcl::FocusInView(scroller_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    layout->setMenuBar(menuBar());
    layout->addWidget(scroller_);
}

QMenuBar *TForm::menuBar() const {
    return findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
}

void TForm::Close() { close(); }

// The program may be told to end while the form is up; the showing then ends as if cancelled.
int TForm::ShowModal() {
    const QPointer<QWidget> previous = QApplication::activeWindow();
    vcl::KeepModalInView inView(this, previous);
    int result = exec();
    while (inView.showAgain()) result = exec();
    if (previous && previous != this) previous->activateWindow();
    return result == mrNone ? mrCancel : result;
}

// Only a form shown modally ends its showing by its result.
void TForm::setModalResult(const int &result) {
    setResult(result);
    if (result != mrNone && isModal() && isVisible()) done(result);
}

void TForm::reject() { done(mrCancel); }

void TForm::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Cancel))
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}

int TForm::fontHeight() const { return font().pixelSize(); }

void TForm::setFontHeight(const int &pixels) { vcl::setFontHeight(this, pixels); }

void TForm::setIcon(const QPixmap &icon) {
    icon_ = icon;
    setWindowIcon(vcl::pixelArtIcon(icon));
}

void TForm::setBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    if (style == bsDialog)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
}
