// A pull reader for window descriptions, with the calls of QXmlStreamReader that the form
// reader uses. It reads the XML that Qt Designer writes (elements, attributes, text, character
// and entity references, CDATA, comments, the declaration) straight from the UTF-8 bytes:
// QXmlStreamReader's general tokenizer was the largest cost of building the main window.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vcl {

class UiXmlReader {
  public:
    // The attributes of the start element just read; values stay valid until the next read.
    class Attributes {
      public:
        QStringView value(QLatin1StringView name) const;

      private:
        friend class UiXmlReader;
        QList<std::pair<QLatin1StringView, QString>> items_;
    };

    explicit UiXmlReader(QByteArray document);

    // Reads on to the next start element inside the current element: true there, false once
    // the current element ends (its parent becomes current) or on an error.
    bool readNextStartElement();
    // Reads the text up to the current element's end; child elements are an error.
    QString readElementText();
    // Reads past the end of the current element, whatever it holds.
    void skipCurrentElement();

    QLatin1StringView name() const { return name_; }
    const Attributes &attributes() const { return attributes_; }
    bool hasError() const { return !error_.isEmpty(); }
    QString errorString() const { return error_; }

  private:
    enum class Token { StartElement, EndElement, Text, End };

    Token next_();
    Token readMarkup_();
    Token readStartTag_();
    Token readEndTag_();
    bool skipPast_(const char *terminator);
    QLatin1StringView readName_();
    bool readAttributes_();
    bool readAttributeValue_(QString &value);
    void appendText_(QString &text, qsizetype begin, qsizetype end);
    bool appendReference_(QString &text, qsizetype &at, qsizetype end);
    void skipSpace_();
    bool at_(const char *literal) const;
    Token fail_(const QString &why);
    bool refuse_(const QString &why);

    QByteArray document_;
    const char *data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    QList<QLatin1StringView> open_;
    QLatin1StringView name_;
    Attributes attributes_;
    qsizetype textBegin_ = 0, textEnd_ = 0;  // the raw text or CDATA just read
    bool cdata_ = false;
    bool emptyElementPending_ = false;
    bool rootSeen_ = false;
    QString error_;
};

}  // namespace vcl
