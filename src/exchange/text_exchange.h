#pragma once
// Word lists as plain text: comma, semicolon or tab separated files from spreadsheets and
// other trainers (Anki's header lines understood) read into a unit, and a unit written as
// tab-separated text that Anki imports as it is.

#include "exchange/delimited_text.h"
#include "units/unit_file.h"

#include <QByteArray>
#include <QString>

struct TextImport {
    Unit unit;
    TextCharset charset = TextCharset::Utf8;
    QChar delimiter = u'\t';
    int records = 0;       // records that gave an entry
    int changedFields = 0; // fields that held characters a unit cannot
};
// The file's records as main entries, columns foreign, native, pronunciation, comments
// by position. Leading "#key:value" lines are Anki's: "#separator:" names the delimiter,
// "#html:true" makes the fields HTML, and the columns it names for note type, deck, tags
// or id are left out. Texts pass the editor's rule for pasted text; records without any
// text are dropped.
TextImport TextImport_Parse(const QByteArray& bytes);

// Main entries with any text and sub entries with a foreign or native text, one line
// each in unit order, after the header lines "#separator:Tab" and "#html:false"; lines end
// in LF, the text is UTF-8.
QByteArray TextExport_Tsv(const EntryList& entries);
