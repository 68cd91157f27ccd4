#pragma once
// Vocabulary files of KDE's trainers (KWordQuiz, Parley): KVTML 2.0 (and the words of
// the first version) read into a plain
// document and turned into a unit, and a unit written as KVTML. The reader streams and
// knows only the parts a unit can use; containers, word types, grades, multiple choice,
// images and the rest are stepped over. A document type may be named but may declare no
// entities, and nothing outside the file is ever fetched.

#include "units/unit_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct KvtmlText {
    QString text;
    QString pronunciation;
    QString comment;
};

struct KvtmlIdentifier {
    QString id; // as the translations name it
    QString name;
    QString locale;
};

struct KvtmlEntry {
    QList<KvtmlText> translations; // by the identifier's place in the list; may be shorter
    // Written by us for a unit's sub entry: it belongs to the entry before it.
    bool sub = false;
    const KvtmlText* translation(int identifier) const
    {
        return identifier >= 0 && identifier < translations.size() ? &translations[identifier]
                                                                   : nullptr;
    }
};

// One lesson of the file's lesson tree, in the order the tree lists them; the lessons
// below it follow it with a greater depth.
struct KvtmlLesson {
    QString name;
    int depth = 0;
    QList<int> entries; // places in KvtmlDocument::entries, each once
};

struct KvtmlDocument {
    QString title;
    QString comment;
    QList<KvtmlIdentifier> identifiers;
    QList<KvtmlEntry> entries; // the file's entries in their order, each id once
    QList<KvtmlLesson> lessons;
};

enum class KvtmlStatus { Read, NotKvtml, Damaged };

struct KvtmlReadResult {
    KvtmlStatus status = KvtmlStatus::Damaged;
    KvtmlDocument doc;
    QString error; // for Damaged: where and why, in the XML reader's words
};

KvtmlReadResult Kvtml_Parse(const QByteArray& bytes);
// Reads the whole file; one that cannot be opened is Damaged with the system's reason.
KvtmlReadResult Kvtml_ReadFile(const QString& path);

// Which translations become the unit's columns, and what part of the file.
struct KvtmlChoice {
    int foreign = 0; // -1: none, the entries are native words
    int native = 1;  // -1: none, the entries have no meaning
    int lesson = -1; // -1: the whole file; else a place in KvtmlDocument::lessons
};

struct KvtmlImport {
    Unit unit;
    int changedFields = 0; // entry texts that held characters a unit cannot
};
// The chosen entries as a unit: each entry a main entry (ours marked as sub entries
// follow theirs), the title as description and the comment as hints. Texts pass the
// editor's rule for pasted text; entries left without any text are dropped.
KvtmlImport Kvtml_ToUnit(const KvtmlDocument& doc, const KvtmlChoice& choice);

// The unit as a KVTML 2.0 file: two identifiers of the names given, every main entry
// with a text and every sub entry with a foreign or native text, all in one lesson named
// `lesson`. Characters XML cannot carry are written as spaces.
QByteArray Kvtml_Write(const Unit& unit, const QString& foreignName, const QString& nativeName,
                       const QString& lesson);
