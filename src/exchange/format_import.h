#pragma once
// Importing word lists of other programs into the editor as a new, unsaved unit: KVTML
// files (the exchange dialog reads a file first to offer its languages and lessons) and
// plain text. After an import the user learns how many texts had to be changed.

#include "exchange/kvtml.h"

#include <QString>

// Reads a KVTML file for the dialog. A file that is not KVTML 2.0 or is damaged is told
// to the user (LangText 44, or 45 with the reader's reason) and the result is not Read.
KvtmlReadResult Import_ReadKVTML(const QString& path);
// The chosen part of the document into the editor. False, after LangText 52, when it
// gives no entry.
bool Import_BeginProcessKVTML(const KvtmlDocument& doc, const KvtmlChoice& choice);
// A text file into the editor. False after a reported failure, or LangText 52 when it
// holds no entry.
bool Import_BeginProcessText(const QString& path);

// The names the dialog offers for the foreign language: the file's identifiers (a name
// of its own, else its locale, else its number) and, for a file of one language, LangText 50
// for none of them.
QStringList Import_KvtmlLanguages(const KvtmlDocument& doc);
// The choice for the place picked in that list, and the lesson (-1 for the whole file).
KvtmlChoice Import_KvtmlChoice(const KvtmlDocument& doc, int language, int lesson);
// The lesson list: LangText 47 for the whole file, then every lesson indented by depth.
QStringList Import_KvtmlLessons(const KvtmlDocument& doc);
