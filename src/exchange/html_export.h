#pragma once
// The HTML page of a unit as data: the placeholder replacement, the checked column fonts
// and the page built from the built-in template.

#include "units/unit_types.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

// Every occurrence of `key` replaced by `value`, from left to right; the search goes on
// after the inserted value, so a value holding the key is inserted once.
QString Placeholder_Replace(const QString& text, const QString& key, const QString& value);
// All keys in one pass over the text: at each place the first key of the list that
// matches there is replaced, and inserted values are never scanned again.
QString Placeholders_Replace(const QString& text, const QList<QPair<QString, QString>>& keys);

// The text with &, <, > and " written as entities.
QString Html_Escape(const QString& text);
// A font face fit for the style sheet: the characters that could end the rule or the
// element removed, wrapped in apostrophes when it holds a space.
QString HtmlFont_Face(const QString& face);
// The size in points as the style sheet takes it ("10pt"); a text that is not a whole
// number from 1 to 200 gives "10pt".
QString HtmlFont_Size(const QString& text);
// The first seven characters when they are "#" and six hex digits, else "#000000".
QString HtmlFont_Colour(const QString& text);

struct HtmlColumnFont {
    QString family; // as the style sheet takes it (HtmlFont_Face)
    QString size;   // "10pt"
    QString colour; // "#000000"
};

struct HtmlPageInput {
    QString title;
    QString comments;
    QString userName;
    QString date;         // DD.MM.YYYY
    QStringList captions; // the eleven texts for %Caption0; to %Caption10;
    QString productPage;
    std::array<HtmlColumnFont, 4> fonts;
};

// The table rows: each main entry with any of its four texts filled, followed by those of
// its sub entries whose foreign or native text is filled. Texts are escaped.
QString HtmlExport_Rows(const EntryList& entries);
// The template's lines, each preceded by CR LF, with every placeholder filled (texts
// escaped) and the character set named.
QString HtmlExport_Page(const QStringList& templateLines, const HtmlPageInput& input,
                        const QString& rows, const QString& charset);
// The page as bytes: Windows-1252 when it can hold every text, else UTF-8, the page naming
// the one it is written in. Ends with CR LF.
QByteArray HtmlExport_Bytes(const QStringList& templateLines, const HtmlPageInput& input,
                            const EntryList& entries);
