#pragma once
// Delimited text as spreadsheets and other trainers write it: comma, semicolon or tab
// separated records with RFC 4180 quoting, in UTF-8 or Windows-1252.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

enum class TextCharset { Utf8, Utf8Bom, Windows1252 };

// UTF-8 after a byte-order mark (which is dropped) or when the bytes are valid UTF-8,
// else Windows-1252.
QString DelimitedText_Decode(const QByteArray& bytes, TextCharset* charset = nullptr);

// Tab, ';' or ',': the one found most often in the first record outside quotes (a tie
// goes to that order); tab when none is found.
QChar DelimitedText_Delimiter(QStringView text);

// Walks the records of a text. Fields are split at the delimiter; a field that starts
// with '"' runs to the next lone '"', with "" standing for one quote and line breaks kept
// as "\n". Records end at CR LF, LF or CR. An empty line is a record of one empty field;
// a line end at the very end gives no extra record. An unclosed quote runs to the end.
class DelimitedTextReader {
public:
    DelimitedTextReader(QStringView text, QChar delimiter);
    // The next record's fields; false at the end of the text.
    bool next(QStringList& fields);
    // The next record, each field handed to field(index, text) as it is found, so that a
    // caller keeps only what it needs and copies it once. The text is valid only during
    // the call. False at the end of the text.
    template <typename Field> bool next(Field&& field);
    // Where the record last returned by next() starts in the text.
    qsizetype recordStart() const { return recordStart_; }

private:
    // The field from pos_ up to its delimiter or line end, pos_ left there.
    QStringView field();
    QStringView quotedField();
    // The text from pos_ up to the next delimiter or line end, pos_ left there.
    QStringView unquoted();
    // Steps over the delimiter or line end at pos_; true when the record goes on.
    bool endOfField();

    QStringView text_;
    char16_t delimiter_;
    qsizetype pos_ = 0;
    qsizetype recordStart_ = 0;
    QString quoted_; // the unquoted text of the last quoted field
};

template <typename Field> bool DelimitedTextReader::next(Field&& field)
{
    if (pos_ >= text_.size())
        return false;
    recordStart_ = pos_;
    for (int index = 0;; ++index) {
        field(index, this->field());
        if (!endOfField())
            return true;
    }
}

// All records of a text.
QList<QStringList> DelimitedText_Parse(QStringView text, QChar delimiter);

// One record without its line end: a field is quoted when it holds the delimiter, a
// quote or a line break, its quotes doubled.
QString DelimitedText_Record(const QStringList& fields, QChar delimiter);
