// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "forms/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>

#include "controls/captioncell.h"
#include "forms/forms.h"

namespace vcl {

namespace {

// A label or panel: named by its accessibleName where it has one, else by what it shows; what
// it shows is also its text, so a reader can tell "1桁目" from the digit in it.
class CellAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit CellAccessible(TCaptionCell *cell) : QAccessibleWidget(cell), cell_(cell) {}

    // A panel holding other controls is a group of them; any other cell is static text. Asked
    // each time, as the cell may be looked at before its children are built.
    QAccessible::Role role() const override {
        return widget()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly)
                   ? QAccessible::Grouping
                   : QAccessible::StaticText;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        const QString name = widget()->accessibleName();
        if (kind == QAccessible::Name) return name.isEmpty() ? shown_() : name;
        if (kind == QAccessible::Value) return name.isEmpty() ? QString() : shown_();
        return QAccessibleWidget::text(kind);
    }

    // ---- the text interface: read-only, no caret, no selection
    QString text(int start, int end) const override { return shown_().mid(start, end - start); }
    int characterCount() const override { return int(shown_().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    QString shown_() const { return cell_->shown(); }

    TCaptionCell *cell_;
};

// A named cell's caption is its text, not its name: tell readers the text changed.
void reportTextChange(TCaptionCell *cell, const QString &previousCaption) {
    if (cell->accessibleName().isEmpty() || !QAccessible::isActive()) return;
    const QString previous = cell->shownFor(previousCaption);
    const QString now = cell->shown();
    if (now == previous) return;
    QAccessibleTextUpdateEvent event(cell, 0, previous, now);
    QAccessible::updateAccessibility(&event);
}

// Where the game's news appears for screen readers: a notification, out of sight, named by the
// latest news. Orca speaks a notification with its name as soon as it is shown. A change of
// the focused button's name or description would not do: Qt 6.4 sends the object along with
// such a change instead of the new text, and Orca, speaking what the event carries, says
// nothing. Its own class, as Qt's factory for plain widgets would otherwise come first.
class Notice : public QWidget {
    Q_OBJECT

  public:
    explicit Notice(QWidget *window) : QWidget(window) {
        setObjectName(QStringLiteral("vclNotice"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

// Qt asks with each class of the object's in turn, its own first: the first answer is the one.
QAccessibleInterface *factory(const QString & /*className*/, QObject *object) {
    if (auto *cell = qobject_cast<TCaptionCell *>(object)) return new CellAccessible(cell);
    if (auto *notice = qobject_cast<Notice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    // A form is a dialog box to Qt; the main one is a plain window to the player.
    if (auto *form = qobject_cast<TForm *>(object))
        return new QAccessibleWidget(form, form->borderStyle() == TForm::bsDialog
                                               ? QAccessible::Dialog
                                               : QAccessible::Window);
    return nullptr;
}

class Announcer : public QObject {
  public:
    explicit Announcer(QWidget *window) : QObject(window), notice_(new Notice(window)) {}

    void collect(TCaptionCell *cell) {
        const QString shown = cell->shown().trimmed();
        if (shown.isEmpty()) return;
        const QString name = cell->accessibleName();
        pending_.append(name.isEmpty() ? shown : name + QLatin1Char(' ') + shown);
        // Everything one handler assigns is spoken as one message once it has returned.
        if (pending_.size() == 1) QTimer::singleShot(0, this, &Announcer::announce_);
    }

  private:
    void announce_() {
        notice_->setAccessibleName(pending_.join(QStringLiteral("、")));
        pending_.clear();
        if (!QAccessible::isActive()) return;
        QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    Notice *notice_;
    QStringList pending_;
};

void watchCells(QWidget *window, Announcer *announcer) {
    for (TCaptionCell *cell : window->findChildren<TCaptionCell *>()) {
        QObject::connect(cell, &TCaptionCell::CaptionAssigned, cell,
                         [cell](const String &previous) { reportTextChange(cell, previous); });
        if (cell->announce())
            QObject::connect(cell, &TCaptionCell::CaptionAssigned, announcer,
                             [cell, announcer] { announcer->collect(cell); });
    }
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(factory); }

void attachAnnouncer(QWidget *window) {
    auto *announcer = new Announcer(window);
    watchCells(window, announcer);
}

}  // namespace vcl

#include "accessibility.moc"
