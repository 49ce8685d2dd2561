/*
 * Reads an XML document held in memory as a stream of start tags, texts and end tags.
 * readNextStartElement, readElementText and skipCurrentElement all pull from next_, which moves
 * pos_ forward and leaves tags and other markup to the functions below it. The first failure is
 * kept in error_ and stops the stream. next_ returns End for a failure as well as for a finished
 * document, so a caller has to ask hasError() to tell them apart.
 */
#include "vcl/uixml.h"

#include <algorithm>
#include <cstring>

namespace vcl {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool endsName(char c) {
    return isSpace(c) || c == '/' || c == '>' || c == '=' || c == '<' || c == '"' || c == '\'';
}

}  // namespace

// Where a name was given twice the first value wins, and a missing name gives a null view. The
// next start tag clears the stored values.
QStringView UiXmlReader::Attributes::value(QLatin1StringView name) const {
    for (const auto &[key, value] : items_)
        if (key == name) return value;
    return {};
}

UiXmlReader::UiXmlReader(QByteArray document)
    : document_(std::move(document)), data_(document_.constData()), size_(document_.size()) {
    // A UTF-8 byte order mark is stepped over, as it would otherwise count as text before the root
    // and fail.
    if (at_("\xEF\xBB\xBF")) pos_ = 3;
}

// Returns false at the end tag of the enclosing element, so a loop over it visits the children.
// Each child has to be read to its end first, with readElementText or skipCurrentElement, or the
// next call steps into it.
bool UiXmlReader::readNextStartElement() {
    while (true) {
        switch (next_()) {
            case Token::StartElement:
                return true;
            case Token::Text:
                continue;
            case Token::EndElement:
            case Token::End:
                return false;
        }
    }
}

// Call it right after a start tag; it also consumes the matching end tag. Text may come in several
// pieces, which are joined: "a<!--x-->b" gives "ab".
QString UiXmlReader::readElementText() {
    QString text;
    while (true) {
        switch (next_()) {
            case Token::Text:
                // In a CDATA section "&amp;" is five plain characters, so nothing is decoded but
                // the UTF-8.
                if (cdata_)
                    text += QString::fromUtf8(data_ + textBegin_, textEnd_ - textBegin_);
                else
                    appendText_(text, textBegin_, textEnd_);
                continue;
            case Token::StartElement:
                fail_(QStringLiteral("Expected character data."));
                return text;
            case Token::EndElement:
            case Token::End:
                return text;
        }
    }
}

void UiXmlReader::skipCurrentElement() {
    // The depth starts at 1 for the element already opened. From inside <a>, the rest "<b/></a>"
    // takes it to 2, 1 and 0.
    for (int depth = 1; depth > 0;) {
        switch (next_()) {
            case Token::StartElement:
                ++depth;
                break;
            case Token::EndElement:
                --depth;
                break;
            case Token::Text:
                break;
            case Token::End:
                return;
        }
    }
}

UiXmlReader::Token UiXmlReader::next_() {
    while (!hasError()) {
        // An element such as <b/> was reported as a start; its end is made up here without moving
        // pos_, so callers see the same pair as for <b></b>.
        if (emptyElementPending_) {
            emptyElementPending_ = false;
            name_ = open_.takeLast();
            return Token::EndElement;
        }
        if (pos_ >= size_) {
            if (!open_.isEmpty() || !rootSeen_)
                return fail_(QStringLiteral("Premature end of document."));
            return Token::End;
        }
        if (data_[pos_] == '<') {
            const Token token = readMarkup_();
            // End stands for skipped markup or for a failure; after a failure the loop condition
            // stops the next round.
            if (token != Token::End) return token;
            continue;  // a comment, declaration or processing instruction
        }
        const void *markup = std::memchr(data_ + pos_, '<', size_ - pos_);
        textBegin_ = pos_;
        textEnd_ = pos_ = markup ? static_cast<const char *>(markup) - data_ : size_;
        cdata_ = false;
        if (!open_.isEmpty()) return Token::Text;
        // Outside the root element only white space may stand.
        for (qsizetype i = textBegin_; i < textEnd_; ++i)
            if (!isSpace(data_[i]))
                return fail_(rootSeen_ ? QStringLiteral("Extra content at end of document.")
                                       : QStringLiteral("Start tag expected."));
    }
    return Token::End;
}

// Returns End for markup that is no token: comments, declarations, processing instructions.
UiXmlReader::Token UiXmlReader::readMarkup_() {
    // Tags are nearly all there is; the character after '<' tells them from the rest.
    const char kind = pos_ + 1 < size_ ? data_[pos_ + 1] : '\0';
    if (kind == '/') return readEndTag_();
    // A '<' that is the last byte also goes this way and fails there on its empty name.
    if (kind != '?' && kind != '!') return readStartTag_();
    if (kind == '?')
        return skipPast_("?>") ? Token::End
                               : fail_(QStringLiteral("Unterminated processing instruction."));
    if (at_("<!--"))
        return skipPast_("-->") ? Token::End : fail_(QStringLiteral("Unterminated comment."));
    if (at_("<![CDATA[")) {
        if (open_.isEmpty()) return fail_(QStringLiteral("Start tag expected."));
        textBegin_ = pos_ + 9;
        if (!skipPast_("]]>")) return fail_(QStringLiteral("Unterminated CDATA section."));
        // skipPast_ has left pos_ behind the "]]>". For "<![CDATA[x]]>" at offset 0 the text runs
        // from 9 to 10, with pos_ at 13.
        textEnd_ = pos_ - 3;
        cdata_ = true;
        return Token::Text;
    }
    return skipPast_(">") ? Token::End : fail_(QStringLiteral("Unterminated declaration."));
}

UiXmlReader::Token UiXmlReader::readStartTag_() {
    ++pos_;
    const QLatin1StringView name = readName_();
    if (name.isEmpty()) return fail_(QStringLiteral("Invalid XML name."));
    if (open_.isEmpty() && rootSeen_)
        return fail_(QStringLiteral("Extra content at end of document."));
    // The error is already recorded, and the element is not pushed onto open_.
    if (!readAttributes_()) return Token::End;
    rootSeen_ = true;
    open_.append(name);
    name_ = name;
    return Token::StartElement;
}

UiXmlReader::Token UiXmlReader::readEndTag_() {
    pos_ += 2;
    const QLatin1StringView name = readName_();
    skipSpace_();
    if (pos_ >= size_ || data_[pos_] != '>') return fail_(QStringLiteral("Expected '>'."));
    ++pos_;
    // The emptiness test has to come first, since last() needs an element.
    if (open_.isEmpty() || open_.last() != name)
        return fail_(QStringLiteral("Opening and ending tag mismatch."));
    name_ = open_.takeLast();
    return Token::EndElement;
}

bool UiXmlReader::readAttributes_() {
    // Cleared even for a tag without attributes, so that those of the tag before do not linger.
    attributes_.items_.clear();
    while (true) {
        skipSpace_();
        if (pos_ >= size_) return refuse_(QStringLiteral("Premature end of document."));
        if (data_[pos_] == '>') {
            ++pos_;
            return true;
        }
        if (at_("/>")) {
            pos_ += 2;
            emptyElementPending_ = true;
            return true;
        }
        const QLatin1StringView name = readName_();
        skipSpace_();
        // A stray '/' or '=' reads as an empty name and is refused here.
        if (name.isEmpty() || pos_ >= size_ || data_[pos_] != '=')
            return refuse_(QStringLiteral("Expected '=' after an attribute name."));
        ++pos_;
        skipSpace_();
        QString value;
        if (!readAttributeValue_(value)) return false;
        attributes_.items_.append({name, std::move(value)});
    }
}

bool UiXmlReader::readAttributeValue_(QString &value) {
    if (pos_ >= size_ || (data_[pos_] != '"' && data_[pos_] != '\''))
        return refuse_(QStringLiteral("Expected a quoted attribute value."));
    const char quote = data_[pos_++];
    const void *close = std::memchr(data_ + pos_, quote, size_ - pos_);
    if (!close) return refuse_(QStringLiteral("Premature end of document."));
    const qsizetype end = static_cast<const char *>(close) - data_;
    if (std::memchr(data_ + pos_, '<', end - pos_))
        return refuse_(QStringLiteral("'<' in an attribute value."));
    appendText_(value, pos_, end);
    pos_ = end + 1;
    // Line ends and tabs in an attribute value read as spaces.
    for (QChar &c : value)
        if (c == u'\n' || c == u'\t') c = u' ';
    // appendText_ returns nothing, so a bad reference shows only in the error.
    return !hasError();
}

// Decodes [begin, end) of the document: UTF-8, references, line ends as "\n".
void UiXmlReader::appendText_(QString &text, qsizetype begin, qsizetype end) {
    // run marks the first byte not yet copied. In "a&lt;b" the "a" is copied at the '&', the
    // reference leaves at on 4, run becomes 5, and the "b" follows after the loop. Looking at
    // single bytes is enough, as no UTF-8 sequence holds '&' or a carriage return inside it.
    qsizetype run = begin;
    for (qsizetype at = begin; at < end; ++at) {
        const char c = data_[at];
        if (c != '&' && c != '\r') continue;
        text += QString::fromUtf8(data_ + run, at - run);
        if (c == '\r') {
            text += u'\n';
            // A carriage return and line feed together make one line end, so the second is passed
            // over.
            if (at + 1 < end && data_[at + 1] == '\n') ++at;
        } else if (!appendReference_(text, at, end)) {
            return;
        }
        run = at + 1;
    }
    if (text.isEmpty())
        text = QString::fromUtf8(data_ + run, end - run);
    else
        text += QString::fromUtf8(data_ + run, end - run);
}

// `at` is on the '&'; on success it is left on the ';'.
bool UiXmlReader::appendReference_(QString &text, qsizetype &at, qsizetype end) {
    // The search stops at end, so a reference cannot borrow a ';' from beyond its own text or
    // value.
    const void *semicolon = std::memchr(data_ + at, ';', end - at);
    if (!semicolon) return refuse_(QStringLiteral("Unterminated reference."));
    const qsizetype close = static_cast<const char *>(semicolon) - data_;
    const QByteArrayView name(data_ + at + 1, close - at - 1);
    static constexpr struct {
        const char *name;
        char16_t character;
    } kEntities[] = {{"lt", u'<'}, {"gt", u'>'}, {"amp", u'&'}, {"quot", u'"'}, {"apos", u'\''}};
    for (const auto &entity : kEntities)
        if (name == entity.name) {
            text += QChar(entity.character);
            at = close;
            return true;
        }
    // "&#x41;" and "&#65;" both give "A". Any other name leaves ok false and is refused below.
    bool ok = false;
    uint code = 0;
    if (name.startsWith("#x"))
        code = name.sliced(2).toUInt(&ok, 16);
    else if (name.startsWith('#'))
        code = name.sliced(1).toUInt(&ok, 10);
    // Zero, surrogates and values above 0x10FFFF are no characters a document may name.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return refuse_(QStringLiteral("Entity '%1' not declared.").arg(QString::fromUtf8(name)));
    const char32_t character = code;
    // A code above 0xFFFF becomes two QChars, which is why it does not go through a single QChar.
    text += QString::fromUcs4(&character, 1);
    at = close;
    return true;
}

// Leaves pos_ alone when the terminator is not found, so the error gives the line where the markup
// began.
bool UiXmlReader::skipPast_(const char *terminator) {
    const qsizetype length = qsizetype(std::strlen(terminator));
    for (qsizetype at = pos_; at + length <= size_; ++at)
        if (std::memcmp(data_ + at, terminator, length) == 0) {
            pos_ = at + length;
            return true;
        }
    return false;
}

// The view points into the document's bytes. It is empty where pos_ is already on a delimiter or
// at the end, which callers treat as an error.
QLatin1StringView UiXmlReader::readName_() {
    const qsizetype begin = pos_;
    while (pos_ < size_ && !endsName(data_[pos_])) ++pos_;
    return QLatin1StringView(data_ + begin, pos_ - begin);
}

void UiXmlReader::skipSpace_() {
    while (pos_ < size_ && isSpace(data_[pos_])) ++pos_;
}

bool UiXmlReader::at_(const char *literal) const {
    // The length is checked before comparing, so nothing is read past the end.
    const qsizetype length = qsizetype(std::strlen(literal));
    return pos_ + length <= size_ && std::memcmp(data_ + pos_, literal, length) == 0;
}

UiXmlReader::Token UiXmlReader::fail_(const QString &why) {
    // Later failures do not replace the first.
    if (error_.isEmpty()) {
        const qsizetype line = std::count(data_, data_ + std::min(pos_, size_), '\n') + 1;
        error_ = QStringLiteral("%1 (line %2)").arg(why).arg(line);
    }
    return Token::End;
}

// The form of fail_ for functions that answer with a bool.
bool UiXmlReader::refuse_(const QString &why) {
    fail_(why);
    return false;
}

}  // namespace vcl
