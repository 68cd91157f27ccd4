#pragma once
// Reads a language pack into the LangText table.

#include <QColor>
#include <QString>

class LangTable;
class Program;

// What the loader tells the loading window.
class PackLoadObserver {
public:
    virtual ~PackLoadObserver() = default;
    virtual void opened(const QString& id) = 0;               // the ID line was read
    virtual void progress(int value, bool colorsSwapped) = 0; // after every text line
    virtual void finished() = 0;                              // end of the file
    // Lets pending window events run; called after every line.
    virtual void processEvents() {}
};

struct PackLoadResult {
    bool ok = false;
    QString error; // what failed, for the report
};

// The loading logic without windows or reports: fills `table` from the file's lines.
PackLoadResult LanguagePack_Read(const QString& path, LangTable& table, PackLoadObserver* observer);

// Loads the pack named by LangPackPath into the program's table, with the loading
// window; a failure is reported as fatal.
void LanguagePack_Load();

// The language of a pack, for Qt's own texts: its file name as the language's English
// name ("german.lng"), else its ID as the language's own name ("Deutsch"); AnyLanguage
// when neither names one.
int LangPack_Language(const QString& path, const QString& id);
// Installs Qt's translations for the pack named by LangPackPath (from Qt's translations
// folder), in place of those of an earlier pack; English and unknown packs remove them.
void LangPack_UseQtTexts(Program& p);

// True when the German pack in the program folder is the chosen one: the intro and the
// login then keep their own German artwork.
bool LangPack_IsGermanChosen(const Program& p);
