// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The menu bar and its items.
#pragma once

#include <QAction>
#include <QMenuBar>

#include "controls/property.h"
#include "runtime/sysutils.h"

class TMainMenu : public QMenuBar {
    Q_OBJECT

  public:
    explicit TMainMenu(QWidget *parent = nullptr);
};

// A menu command. Its check mark is whatever was last assigned to Checked: choosing the item
// never flips it by itself, so a handler that refuses leaves the mark as it was.
class TMenuItem : public QAction {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

  public:
    explicit TMenuItem(QObject *parent = nullptr);

    // Takes the place of a plain action that uic built from a description, in every menu that
    // holds it, with its name, text and settings, and binds OnClick to `handler`. `built` is
    // pointed at the new item, which is returned.
    template <class Receiver>
    static TMenuItem *Replacing(QAction *&built, Receiver *receiver,
                                void (Receiver::*handler)(TObject *)) {
        TMenuItem *item = replacing_(built);
        QObject::connect(item, &TMenuItem::OnClick, receiver, handler);
        return item;
    }

    TProperty<TMenuItem, String> Caption{this, &TMenuItem::caption, &TMenuItem::setCaption};
    TProperty<TMenuItem, bool> Checked{this, &TMenuItem::checked, &TMenuItem::setCheckedMark};

    String caption() const { return text(); }
    void setCaption(const String &caption) { setText(caption); }
    bool checked() const { return checked_; }
    void setCheckedMark(const bool &checked);

  signals:
    void OnClick(TObject *Sender);

  private:
    static TMenuItem *replacing_(QAction *&built);
    void chosen_();

    bool checked_ = false;
};
