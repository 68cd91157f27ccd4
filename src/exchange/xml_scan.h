#pragma once
// A small, fast pull scanner over UTF-8 XML for the big parts of a spreadsheet file (a
// sheet of a hundred thousand rows, its shared strings), where a general reader spends
// most of its time on what these parts never hold. It checks that tags nest and close,
// decodes the five named and the numeric character references, and refuses a document
// type declaration (and so any entity of its own).

#include <QByteArrayView>
#include <QList>
#include <QString>

class XmlScan {
public:
    enum class Token { Start, End, Text, Done, Bad };
    explicit XmlScan(QByteArrayView data) : d_(data) {}

    // The next token; an empty element gives Start and then End. After Bad or Done it
    // stays there.
    Token next();
    // The element's name without its namespace prefix (Start and End).
    QByteArrayView name() const { return name_; }
    // An attribute of the element just started, by its name without prefix; its raw
    // value (references not decoded), empty when it is missing.
    QByteArrayView attribute(QByteArrayView localName) const;
    // The raw bytes of the text just read.
    QByteArrayView rawText() const { return text_; }
    // Appends the text just read, decoded; false at a reference that is not valid.
    bool appendText(QString& out) const;
    // Where the scanner stopped, for a message.
    qsizetype position() const { return pos_; }

private:
    Token bad()
    {
        state_ = Token::Bad;
        return state_;
    }
    QByteArrayView d_;
    qsizetype pos_ = 0;
    QByteArrayView name_;
    QByteArrayView qualified_;
    QByteArrayView attrs_;
    QByteArrayView text_;
    bool cdata_ = false;
    bool pendingEnd_ = false;
    Token state_ = Token::Text;
    QList<QByteArrayView> open_;
};
