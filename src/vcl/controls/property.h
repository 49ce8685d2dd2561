// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Lets the game write `pnl1->Caption = ...` and `L4->Checked = true` as plain assignments,
// each going through the control's own setter.
#pragma once

template <class Owner, class T>
class TProperty {
  public:
    using Getter = T (Owner::*)() const;
    using Setter = void (Owner::*)(const T &);

    TProperty(Owner *owner, Getter get, Setter set) : owner_(owner), get_(get), set_(set) {}
    TProperty(const TProperty &) = delete;

    TProperty &operator=(const T &value) {
        (owner_->*set_)(value);
        return *this;
    }
    // A property holds no state of its own: assigned itself, it sets its value again.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    TProperty &operator=(const TProperty &other) { return *this = static_cast<T>(other); }
    operator T() const { return (owner_->*get_)(); }

  private:
    Owner *owner_;
    Getter get_;
    Setter set_;
};
