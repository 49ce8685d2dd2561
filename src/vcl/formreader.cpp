/*
 * Builds the contents of a window at run time from a Qt Designer description.
 * ReadWindowDescription loads the file and hands it to a Reader, which walks the XML once,
 * creating controls and menu items and setting their properties through Qt's meta-object system.
 * Each object made is filed under its name, and menu entries, tab stops, connections and the
 * form's own pointer properties are resolved through those names. Menu entries and pointer
 * properties wait until the walk is over; tab stops and connections are resolved where they stand,
 * so they must come after the widgets they name.
 */
#include "vcl/formreader.h"

#include <QFile>
#include <QHash>
#include <QMenu>
#include <QMetaProperty>

#include <functional>

#include "vcl/controls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/pixelart.h"
#include "vcl/uixml.h"

namespace vcl {

namespace {

using Factory = std::function<QWidget *(QWidget *parent)>;

// The control classes a description may use, by exact class name; createChild_ refuses one that is
// not here. The table is built at the first call and returned by reference, so the iterators
// createChild_ compares belong to the same table.
const QHash<QString, Factory> &widgetFactories() {
    static const QHash<QString, Factory> factories = {
        {QStringLiteral("TLabel"), [](QWidget *p) { return new TLabel(p); }},
        {QStringLiteral("TPanel"), [](QWidget *p) { return new TPanel(p); }},
        {QStringLiteral("TButton"), [](QWidget *p) { return new TButton(p); }},
        {QStringLiteral("TBitBtn"), [](QWidget *p) { return new TBitBtn(p); }},
        {QStringLiteral("TImage"), [](QWidget *p) { return new TImage(p); }},
        {QStringLiteral("TMainMenu"), [](QWidget *p) { return new TMainMenu(p); }},
        {QStringLiteral("QMenu"), [](QWidget *p) { return new QMenu(p); }},
        {QStringLiteral("QWidget"), [](QWidget *p) { return new QWidget(p); }},
    };
    return factories;
}

// One pass over one description. The walking methods share a single reader position: each is
// entered with its element's start tag just read and must leave the reader past the matching end
// tag, or the loop of its caller would take up the wrong element.
class Reader {
  public:
    Reader(TForm *form, UiXmlReader &xml) : form_(form), xml_(xml) {}

    bool read();

  private:
    void readUi_();
    void readWidget_(QObject *object);
    QWidget *createChild_(QWidget *parent);
    void readAction_();
    void readAddAction_(QObject *container);
    void addActions_();
    void readProperty_(QObject *object);
    QVariant readValue_(QObject *object, const QMetaProperty &property);
    QVariant readRect_();
    QVariant readFont_(QObject *object);
    void bindFields_();
    void readTabStops_();
    void readConnections_();
    void readConnection_();
    QObject *find_(const QString &name) const;
    void fail_(const QString &why);

    // Borrowed, like the XML reader: both must outlive this object. The form also becomes the
    // parent of what is created directly for it, and so its owner.
    TForm *form_;
    UiXmlReader &xml_;
    // Objects by their name in the description, the form included. A later object of the same name
    // replaces the earlier one here, and lookups then find the later one.
    QHash<QString, QObject *> named_;
    // Menu entries are added once everything they name exists: items come after the menus.
    QList<QPair<QObject *, QString>> pendingActions_;
    // Turns false at the first failure and is not set back, while the reading goes on.
    bool ok_ = true;
};

// Runs the whole pass and tells whether it went through without a single failure. After a failure
// the later steps still run, so one attempt reports as many problems as it can.
bool Reader::read() {
    if (xml_.readNextStartElement() && xml_.name() == QLatin1String("ui"))
        readUi_();
    else
        fail_(QStringLiteral("not a Qt Designer file"));
    // The reading loops end alike at a closing tag and at broken XML, so the error has to be asked
    // for here.
    if (xml_.hasError()) fail_(xml_.errorString());
    // Both steps look objects up by name, so they come after the whole tree has been read.
    addActions_();
    bindFields_();
    return ok_;
}

void Reader::readUi_() {
    while (xml_.readNextStartElement()) {
        const auto tag = xml_.name();
        if (tag == QLatin1String("widget")) {
            // The outermost widget is the form the caller passed in, so nothing is created for it.
            // It is filed before its contents are read, and connections can name it as sender or
            // receiver.
            named_.insert(xml_.attributes().value(QLatin1String("name")).toString(), form_);
            form_->setObjectName(xml_.attributes().value(QLatin1String("name")).toString());
            readWidget_(form_);
        } else if (tag == QLatin1String("tabstops")) {
            readTabStops_();
        } else if (tag == QLatin1String("connections")) {
            readConnections_();
        } else {
            xml_.skipCurrentElement();
        }
    }
}

// Reads the contents of a form, control or menu item, and through createChild_ calls itself for
// each nested widget. Properties are set in the order they are written, so a setter runs before
// any child that stands later in the description exists.
void Reader::readWidget_(QObject *object) {
    while (xml_.readNextStartElement()) {
        const auto tag = xml_.name();
        if (tag == QLatin1String("property"))
            readProperty_(object);
        else if (tag == QLatin1String("widget"))
            createChild_(qobject_cast<QWidget *>(object));
        else if (tag == QLatin1String("action"))
            readAction_();
        else if (tag == QLatin1String("addaction"))
            readAddAction_(object);
        else
            xml_.skipCurrentElement();
    }
}

QWidget *Reader::createChild_(QWidget *parent) {
    const QString className = xml_.attributes().value(QLatin1String("class")).toString();
    const QString name = xml_.attributes().value(QLatin1String("name")).toString();
    const auto factory = widgetFactories().constFind(className);
    // The parent is null when a widget stands inside something that is not one, such as a menu
    // item. Skipping the element drops everything nested in it too, so later references to those
    // names fail as well.
    if (factory == widgetFactories().cend() || !parent) {
        fail_(QStringLiteral("no control class %1 for %2").arg(className, name));
        xml_.skipCurrentElement();
        return nullptr;
    }
    QWidget *widget = (*factory)(parent);
    widget->setObjectName(name);
    named_.insert(name, widget);
    // A menu bar goes to the form's own place for it at whatever depth it was found. A direct
    // child of the form becomes its central widget unless it is a menu, which is a pop-up window
    // of its own.
    if (auto *menuBar = qobject_cast<QMenuBar *>(widget))
        form_->setMenuBar(menuBar);
    else if (parent == form_ && !qobject_cast<QMenu *>(widget))
        form_->setCentralWidget(widget);
    readWidget_(widget);
    return widget;
}

void Reader::readAction_() {
    auto *item = new TMenuItem(form_);
    const QString name = xml_.attributes().value(QLatin1String("name")).toString();
    item->setObjectName(name);
    named_.insert(name, item);
    // An item takes its properties the same way a control does.
    readWidget_(item);
}

void Reader::readAddAction_(QObject *container) {
    // The name is taken before the skip, which moves the reader off this element. The list keeps
    // the order of the description, and that becomes the order of the entries.
    pendingActions_.append({container, xml_.attributes().value(QLatin1String("name")).toString()});
    xml_.skipCurrentElement();
}

void Reader::addActions_() {
    for (const auto &[container, name] : pendingActions_) {
        QObject *added = find_(name);
        auto *target = qobject_cast<QWidget *>(container);
        if (!target || !added) {
            fail_(QStringLiteral("cannot add %1 to its menu").arg(name));
        } else if (auto *menu = qobject_cast<QMenu *>(added)) {
            // A QMenu is a widget, not an action; the action that stands for it, carrying its
            // title, is what opens it from a menu bar or a parent menu.
            target->addAction(menu->menuAction());
        } else if (auto *action = qobject_cast<QAction *>(added)) {
            target->addAction(action);
        }
    }
}

// Only properties declared with Q_PROPERTY, in the object's class or a base, are accepted; an
// unknown name is a failure rather than a new dynamic property.
void Reader::readProperty_(QObject *object) {
    const QByteArray name = xml_.attributes().value(QLatin1String("name")).toLatin1();
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name.constData());
    if (index < 0) {
        fail_(QStringLiteral("%1 has no setting %2")
                  .arg(object->objectName(), QString::fromLatin1(name)));
        xml_.skipCurrentElement();
        return;
    }
    const QMetaProperty property = meta->property(index);
    const QVariant value = readValue_(object, property);
    // An invalid value means there is nothing to set. Otherwise the write converts the value to
    // the property's type and calls its setter, and reports false if the conversion is not
    // possible.
    if (value.isValid() && !property.write(object, value))
        fail_(QStringLiteral("%1: cannot set %2")
                  .arg(object->objectName(), QString::fromLatin1(name)));
}

// Reads the value element inside <property>, leaving the reader after </property>.
QVariant Reader::readValue_(QObject *object, const QMetaProperty &property) {
    // Stays invalid unless a value is read, which keeps readProperty_ from writing.
    QVariant value;
    while (xml_.readNextStartElement()) {
        const auto type = xml_.name();
        if (type == QLatin1String("rect")) {
            value = readRect_();
        } else if (type == QLatin1String("font")) {
            value = readFont_(object);
        } else {
            // An enum is looked up by what follows its last "::": "TPanel::bvLowered" becomes
            // "bvLowered", which is 1 in TBevelCut.
            const QString text = xml_.readElementText();
            if (type == QLatin1String("string") || type == QLatin1String("cstring"))
                value = text;
            else if (type == QLatin1String("number"))
                value = text.toInt();
            else if (type == QLatin1String("bool"))
                value = text == QLatin1String("true");
            else if (type == QLatin1String("pixmap"))
                value = QPixmap(text);
            else if (type == QLatin1String("iconset"))
                value = PixelArtIcon(text);
            else if ((type == QLatin1String("enum") || type == QLatin1String("set")) &&
                     property.isEnumType())
                value = property.enumerator().keysToValue(
                    text.section(QLatin1String("::"), -1).toLatin1().constData());
            else
                fail_(QStringLiteral("unreadable value of %1").arg(object->objectName()));
        }
    }
    return value;
}

// The four numbers may come in any order, since moving keeps the size and resizing keeps the
// corner: x 10 and width 50 give left 10 and right 59 either way. One left out counts as 0.
QVariant Reader::readRect_() {
    QRect rect;
    while (xml_.readNextStartElement()) {
        const int value = xml_.readElementText().toInt();
        if (xml_.name() == QLatin1String("x"))
            rect.moveLeft(value);
        else if (xml_.name() == QLatin1String("y"))
            rect.moveTop(value);
        else if (xml_.name() == QLatin1String("width"))
            rect.setWidth(value);
        else if (xml_.name() == QLatin1String("height"))
            rect.setHeight(value);
    }
    return rect;
}

// Only what the description states changes; everything else stays inherited.
QVariant Reader::readFont_(QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    // A menu item is not a widget and has no font to inherit from a parent, so it starts from the
    // application's default.
    QFont font = widget ? widget->font() : QFont();
    while (xml_.readNextStartElement()) {
        const auto field = xml_.name();
        const QString text = xml_.readElementText();
        if (field == QLatin1String("family"))
            font.setFamily(text);
        else if (field == QLatin1String("underline"))
            font.setUnderline(text == QLatin1String("true"));
        else if (field == QLatin1String("bold"))
            font.setBold(text == QLatin1String("true"));
        else if (field == QLatin1String("italic"))
            font.setItalic(text == QLatin1String("true"));
    }
    return font;
}

// Every pointer setting of the form named like a control gets that control, the way a form's
// published fields are filled from its description.
void Reader::bindFields_() {
    // metaObject() is virtual: the form must already be constructed as far as the class that
    // declares the fields, or its properties are not seen here.
    const QMetaObject *meta = form_->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty field = meta->property(i);
        const QMetaObject *fieldClass = field.metaType().metaObject();
        if (!(field.metaType().flags() & QMetaType::PointerToQObject) || !fieldClass) continue;
        QObject *control = find_(QString::fromLatin1(field.name()));
        // The class has to be checked first, because the variant below takes the pointer as it is,
        // under the field's type, without a cast of its own.
        if (!control || !control->metaObject()->inherits(fieldClass)) {
            fail_(QStringLiteral("no control %1 of class %2")
                      .arg(QString::fromLatin1(field.name()),
                           QString::fromLatin1(fieldClass->className())));
            continue;
        }
        field.write(form_, QVariant(field.metaType(), &control));
    }
}

// Links each widget to the one before it: a, b, c gives a to b, then b to c. A name not found is
// left out of the chain, so a is linked straight to c, but the reading counts as failed.
void Reader::readTabStops_() {
    QWidget *previous = nullptr;
    while (xml_.readNextStartElement()) {
        const QString name = xml_.readElementText();
        auto *widget = qobject_cast<QWidget *>(find_(name));
        if (!widget) {
            fail_(QStringLiteral("tab stop %1 does not exist").arg(name));
            continue;
        }
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void Reader::readConnections_() {
    while (xml_.readNextStartElement()) {
        if (xml_.name() == QLatin1String("connection"))
            readConnection_();
        else
            xml_.skipCurrentElement();
    }
}

// A binding names the event by its signal and the handler by its slot, both by signature.
void Reader::readConnection_() {
    // Collected by tag first, so the order of the elements inside a connection does not matter.
    QHash<QString, QString> fields;
    while (xml_.readNextStartElement()) {
        const QString field = xml_.name().toString();
        fields.insert(field, xml_.readElementText());
    }
    QObject *sender = find_(fields.value(QStringLiteral("sender")));
    QObject *receiver = find_(fields.value(QStringLiteral("receiver")));
    // The leading "2" and "1" are what Qt's SIGNAL() and SLOT() macros put before a signature, and
    // the string form of connect expects them: "clicked()" becomes "2clicked()". Normalizing
    // removes needless spaces, so a signature matches however it was spaced.
    const QByteArray signal =
        "2" + QMetaObject::normalizedSignature(fields.value(QStringLiteral("signal")).toLatin1());
    const QByteArray slot =
        "1" + QMetaObject::normalizedSignature(fields.value(QStringLiteral("slot")).toLatin1());
    if (!sender || !receiver ||
        !QObject::connect(sender, signal.constData(), receiver, slot.constData()))
        fail_(QStringLiteral("cannot bind %1 of %2 to %3")
                  .arg(fields.value(QStringLiteral("signal")),
                       fields.value(QStringLiteral("sender")),
                       fields.value(QStringLiteral("slot"))));
}

// Null for a name that was not filed; the callers turn that into a failure.
QObject *Reader::find_(const QString &name) const { return named_.value(name); }

// Records the failure and says why, but does not stop the reading; a caller that gives up on an
// element must still move the reader past it.
void Reader::fail_(const QString &why) {
    ok_ = false;
    qWarning("window description: %s", qUtf8Printable(why));
}

}  // namespace

// Fills the form, which must not be null, and returns false if the file cannot be opened or
// anything in it failed. Nothing is undone then: what was created before or after the failure
// stays in the form.
bool ReadWindowDescription(TForm *form, const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("window description %s cannot be read", qUtf8Printable(path));
        return false;
    }
    UiXmlReader xml(file.readAll());
    return Reader(form, xml).read();
}

}  // namespace vcl
