#pragma once
// The language selection's logic: the list of packs in the program folder, their
// headers, the time format preview and the messages.

#include <QList>
#include <QString>

struct PackRecord {
    QString path;
    QString ID;
    QString Copyright;
    QString Compatibility;
    int Region = 0;
};

// Reads a pack's header up to its first line that is neither a comment nor a header line.
PackRecord LanguagePack_Add(const QString& path);
// Every "*.lng" in the folder, in name order (as the Windows folder listing gives them).
QStringList LanguagePacks_Find(const QString& folder);
// The packs of the program folder; writes the two built-in packs when there is none.
// Empty when none exists and none could be written. `storedTimeFormat` receives the
// time format as stored (-1 when none was chosen yet).
QList<PackRecord> LanguagePacks_LoadList(int* storedTimeFormat);

QString TimeFormat_ShowPreview(int arrayId);
QString LangSelection_CopyrightText(const PackRecord& pack);
QString LangSelection_NoPacksMessage();
QString LangSelection_NoLanguageMessage();
QString LangSelection_IncompatibleMessage(const QString& packCompatibility);
QString LangSelection_RestartMessage();
// The index to pre-select: the pack whose path equals `current` exactly, else 0.
int LangSelection_DefaultIndex(const QList<PackRecord>& packs, const QString& current);
