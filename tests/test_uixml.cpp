// The window descriptions' own XML reader must read every description exactly as Qt's
// general reader does, and refuse what Qt's reader refuses.
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include "vcl/uixml.h"

namespace {

// Elements read as text, the way the form reader reads values; all others are containers.
bool holdsText(QStringView name) {
    // The form reader's value elements, plus "t". A name missing here would be walked as a
    // container, and its text would drop out of the trace of both readers unnoticed.
    static const QStringList leaves = {
        QStringLiteral("string"),  QStringLiteral("cstring"), QStringLiteral("number"),
        QStringLiteral("bool"),    QStringLiteral("enum"),    QStringLiteral("set"),
        QStringLiteral("x"),       QStringLiteral("y"),       QStringLiteral("width"),
        QStringLiteral("height"),  QStringLiteral("family"),  QStringLiteral("underline"),
        QStringLiteral("iconset"), QStringLiteral("pixmap"),  QStringLiteral("tabstop"),
        QStringLiteral("sender"),  QStringLiteral("signal"),  QStringLiteral("receiver"),
        QStringLiteral("slot"),    QStringLiteral("class"),   QStringLiteral("t")};
    return leaves.contains(name);
}

// Everything a description reader can see: the element tree with the attributes the form
// reader asks for, the texts, and where skipping leaves off.
template <class Xml>
void walk(Xml &xml, QStringList &trace);

// Expects the reader on a start element and leaves it on the matching end. <w name="a"/> gives two
// lines, "<w name=[a]" and "</w". Together with walk it recurses once per level of nesting.
template <class Xml>
void readElement(Xml &xml, QStringList &trace) {
    // Copied, because name() gives a view of the current token, and the name is still needed after
    // the reader is asked for more.
    const QString name = xml.name().toString();
    QString line = QLatin1Char('<') + name;
    for (const char *attribute : {"name", "class", "stdset", "a", "b"}) {
        const QString value = xml.attributes().value(QLatin1StringView(attribute)).toString();
        // An attribute that is absent and one that is empty leave the same trace, so the two are
        // not told apart here.
        if (!value.isEmpty())
            line += QStringLiteral(" %1=[%2]").arg(QLatin1StringView(attribute), value);
    }
    trace << line;
    if (name == QLatin1String("skipped"))
        xml.skipCurrentElement();
    else if (holdsText(name))
        trace << QStringLiteral("text [%1]").arg(xml.readElementText());
    else
        walk(xml, trace);
    // The name is asked for again instead of reusing the copy: a reader that stopped short of this
    // element's end, or ran past it, shows another name and the traces differ.
    trace << QStringLiteral("</") + xml.name().toString();
}

// The loop ends at the end of the enclosing element and equally on an error, so a failure unwinds
// through every level and is reported once, by traceOf.
template <class Xml>
void walk(Xml &xml, QStringList &trace) {
    while (xml.readNextStartElement()) readElement(xml, trace);
}

// Like the form reader, it reads the root element and stops at its end.
template <class Xml>
QStringList traceOf(Xml &xml) {
    QStringList trace;
    if (xml.readNextStartElement()) readElement(xml, trace);
    // The verdict is the last line, even when no root was found, so the tests can take
    // trace.last() without checking for an empty list.
    trace << (xml.hasError() ? QStringLiteral("error") : QStringLiteral("ok"));
    return trace;
}

// The document is taken by value because QBuffer wants a pointer to a byte array it may change.
QStringList traceOfQt(QByteArray document) {
    QBuffer device(&document);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&device);
    return traceOf(xml);
}

// Both readers go through the same templates, so UiXmlReader must offer the calls used there under
// the same names as QXmlStreamReader.
QStringList traceOfOurs(const QByteArray &document) {
    vcl::UiXmlReader xml(document);
    return traceOf(xml);
}

}  // namespace

class UiXmlTest : public QObject {
    Q_OBJECT

  private slots:
    void readsTheGamesDescriptions_data();
    void readsTheGamesDescriptions();
    void readsLikeQt_data();
    void readsLikeQt();
    void refusesWhatQtRefuses_data();
    void refusesWhatQtRefuses();
};

void UiXmlTest::readsTheGamesDescriptions_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("main window") << QStringLiteral(":/src/main.ui");
    QTest::newRow("about box") << QStringLiteral(":/src/about.ui");
}

void UiXmlTest::readsTheGamesDescriptions() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray document = file.readAll();
    const QStringList trace = traceOfOurs(document);
    QCOMPARE(trace.last(), QStringLiteral("ok"));
    // Two readers that both gave up early would agree with each other; a minimum length shows that
    // the description was really walked.
    QVERIFY(trace.size() > 10);
    QCOMPARE(trace, traceOfQt(document));
}

void UiXmlTest::readsLikeQt_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("declaration, comments, processing instructions") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
        "<ui><?tool x?><widget name=\"a\"><!-- c --><string>x</string></widget></ui>\n"
        "<!-- trailing -->\n");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF<ui><string>ｘ</string></ui>");
    QTest::newRow("predefined entities")
        << QByteArray("<ui><string>&lt;&amp;&gt; &quot;&apos;</string></ui>");
    // U+1F600 lies outside the first 65536 characters and needs two QChars, so a reader that
    // writes one QChar per reference fails here. 12288 is the full-width space, which must not be
    // trimmed.
    QTest::newRow("character references")
        << QByteArray("<ui><string>&#65;&#x3042;&#x1F600;&#12288;</string></ui>");
    QTest::newRow("references in attributes")
        << QByteArray("<ui><w name=\"a&amp;b&#x41;\" a='&lt;q&gt;' b=\"it's\"/></ui>");
    // XML turns a tab or a line end inside an attribute into a space, and the pair \r\n into a
    // single one. The spaces around "=" are allowed as well.
    QTest::newRow("white space in attributes")
        << QByteArray("<ui><w name=\"a\tb\nc\r\nd\" a = 'x' /></ui>");
    // The three line ends \r\n, \r and \n all have to arrive as \n.
    QTest::newRow("line ends in text") << QByteArray("<ui><string>a\r\nb\rc\nd</string></ui>");
    QTest::newRow("CDATA") << QByteArray("<ui><string>a<![CDATA[<b>&amp;]]>c</string></ui>");
    QTest::newRow("empty elements")
        << QByteArray("<ui><resources/><string/><w name=\"e\"></w><string></string></ui>");
    QTest::newRow("Japanese text")
        << QByteArray("<ui><string>ゾルヴェンダ　ＤＸ　Ｖｅｒ １．２</string></ui>");
    QTest::newRow("skipping nested elements") << QByteArray(
        "<ui><skipped a=\"1\"><w><string>x</string><w/></w>text</skipped>"
        "<string>after</string></ui>");
    QTest::newRow("text between containers is ignored")
        << QByteArray("<ui>  stray <w name=\"x\"> more <string>s</string> </w> tail </ui>");
    QTest::newRow("missing attribute reads as empty")
        << QByteArray("<ui><w class=\"TLabel\"/></ui>");
}

void UiXmlTest::readsLikeQt() {
    QFETCH(QByteArray, document);
    const QStringList ours = traceOfOurs(document);
    QCOMPARE(ours, traceOfQt(document));
    // Equal traces alone would also pass if both readers refused the document, so the verdict is
    // checked too.
    QCOMPARE(ours.last(), QStringLiteral("ok"));
}

void UiXmlTest::refusesWhatQtRefuses_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("mismatched end tag") << QByteArray("<ui><w></x></ui>");
    QTest::newRow("premature end") << QByteArray("<ui><w name=\"a\"><string>x</string>");
    QTest::newRow("cut inside a tag") << QByteArray("<ui><w name=\"a");
    QTest::newRow("empty document") << QByteArray("");
    QTest::newRow("text before the root") << QByteArray("hello <ui/>");
    // The trace calls readElementText on <string>, which by default takes a child element for an
    // error; the XML itself is well formed.
    QTest::newRow("element inside a text") << QByteArray("<ui><string>a<b/>c</string></ui>");
    QTest::newRow("undeclared entity") << QByteArray("<ui><string>&nbsp;</string></ui>");
    QTest::newRow("unterminated reference") << QByteArray("<ui><string>&amp</string></ui>");
    QTest::newRow("unquoted attribute") << QByteArray("<ui><w name=a/></ui>");
    QTest::newRow("'<' in an attribute") << QByteArray("<ui><w name=\"<\"/></ui>");
    QTest::newRow("unterminated comment") << QByteArray("<ui><!-- </ui>");
}

void UiXmlTest::refusesWhatQtRefuses() {
    QFETCH(QByteArray, document);
    // Qt's verdict comes first to prove that the row is really bad input. The traces are not
    // compared whole, so the readers may differ in how much they report before they fail.
    QCOMPARE(traceOfQt(document).last(), QStringLiteral("error"));
    QCOMPARE(traceOfOurs(document).last(), QStringLiteral("error"));
}

QTEST_MAIN(UiXmlTest)
#include "test_uixml.moc"
