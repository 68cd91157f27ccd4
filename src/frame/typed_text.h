#pragma once
// What a key typed into a field becomes: one set of rules for every window whose fields
// end up in a unit file or in a file name.

#include <QChar>
#include <QString>

struct TypedText {
    bool accepted = true; // false: the key is swallowed
    QString text;         // what goes into the field when accepted
};

// A text of a unit (entries, description, hints): "#" stands for a line break in the
// file, so it is refused; a double quote would end the record, so it becomes "'".
TypedText TypedText_UnitField(const QString& typed);
// A name that becomes a file or a folder: a character no file name may hold is refused.
TypedText TypedText_Name(const QString& typed);
// A character no file name may hold.
bool Name_IsRefusedChar(QChar c);
