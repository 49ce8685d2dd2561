// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "forms/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>

#include "controls/label.h"

namespace vcl {

namespace {

// What QPainter draws for a text with Qt::TextShowMnemonic.
QString withoutMnemonics(const QString &caption) {
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        shown += caption[i];
    }
    return shown;
}

QString shownText(const QWidget *cell, const QString &caption) {
    return qobject_cast<const TLabel *>(cell) ? withoutMnemonics(caption) : caption;
}

bool isCell(const QObject *object) { return qobject_cast<const TCaptionCell *>(object); }

// A label or panel: named by its accessibleName where it has one, else by what it shows; what
// it shows is also its text, so a reader can tell "1桁目" from the digit in it.
class CellAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit CellAccessible(QWidget *cell) : QAccessibleWidget(cell) {}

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
    QString shown_() const { return ShownCaption(widget()); }
};

QAccessibleInterface *cellFactory(const QString &className, QObject *object) {
    if ((className == QLatin1String("TLabel") || className == QLatin1String("TPanel")) &&
        isCell(object))
        return new CellAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

// A named cell's caption is its text, not its name: tell readers the text changed.
void reportTextChange(QWidget *cell, const QString &previousCaption) {
    if (cell->accessibleName().isEmpty() || !QAccessible::isActive()) return;
    const QString previous = shownText(cell, previousCaption);
    const QString now = ShownCaption(cell);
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

QAccessibleInterface *noticeFactory(const QString &className, QObject *object) {
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

class Announcer : public QObject {
  public:
    explicit Announcer(QWidget *window) : QObject(window), notice_(new Notice(window)) {}

    void collect(QWidget *cell) {
        const QString shown = ShownCaption(cell).trimmed();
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

void InstallAccessibility() {
    QAccessible::installFactory(cellFactory);
    QAccessible::installFactory(noticeFactory);
}

void AttachAnnouncer(QWidget *window) {
    auto *announcer = new Announcer(window);
    watchCells(window, announcer);
}

QString ShownCaption(const QWidget *cell) {
    auto *label = qobject_cast<const QLabel *>(cell);
    return label && isCell(cell) ? shownText(cell, label->text()) : QString();
}

}  // namespace vcl

#include "accessibility.moc"
