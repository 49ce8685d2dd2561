// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "forms/forms.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QScrollArea>

#include "controls/buttonstyle.h"
#include "controls/menustyle.h"
#include "forms/accessibility.h"
#include "forms/focusinview.h"
#include "forms/keyboard.h"
#include "graphics/graphics.h"
#include "graphics/pixelart.h"
#include "placement/centring.h"
#include "placement/designedgeometry.h"
#include "placement/dialogframe.h"
#include "placement/modal.h"

TForm::TForm(QWidget *parent) : QMainWindow(parent), modal_(new vcl::ModalShowing(this)) {}

TForm::~TForm() = default;

// Each of these is a room of its own; the form only puts them together.
void TForm::AfterConstruction() {
    vcl::UseMenuStyle(qobject_cast<QMenuBar *>(menuWidget()));  // plain items, a lit title
    vcl::UseButtonStyle(this);  // the focused button marked besides the default frame
    placeClientArea_();
    vcl::PlaceAsDesigned(this, {QRect(left_, top_, width_, height_),
                                QSize(clientWidth_, clientHeight_), borderStyle_ == bsDialog});
    if (position_ == poScreenCenter)
        connect(new vcl::ScreenCentring(this), &vcl::ScreenCentring::Done, this,
                [this] { position_ = poDesigned; });
    if (borderStyle_ == bsDialog) new vcl::DialogFrame(this);  // a close box only, no task bar
    new vcl::FormKeyboard(this, client_);
    vcl::AttachAnnouncer(this);
    emit OnCreate(this);
}

// The controls keep their places whatever the window's size; when the window is smaller
// than they need, scroll bars bring the rest into view.
void TForm::placeClientArea_() {
    client_ = takeCentralWidget();
    if (!client_) client_ = new QWidget;
    const QRect extent = client_->childrenRect();
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("ClientScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    // Only the controls take the keyboard focus, never the area that holds them.
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(client_);
    new vcl::FocusInView(scroller_);
    setCentralWidget(scroller_);
}

void TForm::Close() { close(); }

void TForm::closeEvent(QCloseEvent *event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit Closed();
}

int TForm::ShowModal() { return modal_->Show(); }

int TForm::modalResult() const { return modal_->Result(); }

void TForm::setModalResult(const int &result) { modal_->SetResult(result); }

int TForm::fontHeight() const { return font().pixelSize(); }

void TForm::setFontHeight(const int &pixels) { vcl::SetFontHeight(this, pixels); }

void TForm::setIcon(const QPixmap &icon) {
    icon_ = icon;
    setWindowIcon(vcl::PixelArtIcon(icon));
}

void TForm::setBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    if (style != bsDialog) return;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // A dialog frame carries no icon. Qt would lend it the program's, so it gets an empty one.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
}
