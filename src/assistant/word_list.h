#pragma once
// The word list the capture panel collects, its ".lxa" file, its export as a unit, and
// the text rules of the four capture fields and of taking words from the clipboard.
// No window here: the panel reads its fields, calls these and shows the outcome.

#include "assistant/assistant_state.h"
#include "frame/file_utils.h"
#include "units/unit_file.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct AssistUserSettings;

struct WordListEntry {
    QString Foreign;
    QString Native;
    QString Pronunciation;
    QString Comments;
};

class WordList {
public:
    // One entry with empty texts is the empty list.
    QList<WordListEntry> entries{WordListEntry()};
    // The entry shown in the fields, -1 for a new one not yet saved.
    int currentEntry = -1;
    QString name; // the file's full path, or LangText 934 while it has none
    bool changed = false;
    QString description; // carried over into the next export
    QString hints;

    bool isEmpty() const;
    // Back to the empty list without a name.
    void reset(const QString& noName);

    // Both the trimmed Foreign and the trimmed Native text hold something.
    static bool Entry_Valid(const WordListEntry& entry);
    // Some entry has exactly this Foreign text (case counts).
    bool NewEntry_Existing(const QString& foreign) const;

    enum class SaveResult { Invalid, Duplicate, Saved, SavedOverFifty };
    // Stores the fields as the current entry (appended when it is new, a Foreign text
    // already in the list refused then), with "<" and ">" made "(" and ")".
    // SavedOverFifty: saved, and the list has passed 50 entries with the warning on.
    SaveResult Entry_Save(const WordListEntry& fields, bool warnOverFifty);
    // Removes the current entry; false when there is none. The list's changed flag stays.
    bool Entry_Delete();

    // The entry numbers the list box shows after "<New Entry>", in its order: an entry
    // with an empty Foreign text from a loaded file is not shown but stays in the list.
    QList<int> listedEntries() const;
    // The count status panel 3 shows.
    int shownCount() const;
};

// The path a list is saved under: ".lxa" appended unless it ends so in any case.
QString WordList_PathWithExtension(const QString& path);

struct WordListFileResult {
    bool ok = false;
    SystemError error;
};
// The lines of the list's file, each a quoted record: the version line, then one line
// per entry.
QStringList WordList_FileLines(const WordList& list);
// Writes the list; on success it takes the path as its name and is no longer changed,
// on failure the list and the old file stay as they were.
WordListFileResult WordList_Write(const QString& path, WordList& list);
// Reads a list into `list`, which is emptied first; on failure it stays empty.
WordListFileResult WordList_Read(const QString& path, WordList& list, const QString& noName);

// The open list as the assistant keeps it: saving and opening keep the session's list
// name, changed flag and the user's last list in step, and report a failure to the user.
class WordListFile : public WordListDocument {
public:
    WordList list;
    WordListFile();

    // Writes the list to the path, ".lxa" added as needed; false after a reported failure.
    bool File_SaveLXA(const QString& path);
    // Opens the list at the path; after a reported failure the list is empty and unnamed.
    bool File_LoadLXA(const QString& path);
    // Empties the list; unless keepLast, the user's last list is forgotten too.
    void File_New(bool keepLast);

    bool WordList_Save(const QString& path) override { return File_SaveLXA(path); }
    void WordList_New() override { File_New(true); }

private:
    void shareState();
};

// The unit file an export writes: ".lxu" appended unless it ends so in any case.
QString WordList_ExportPath(const QString& folder, const QString& typedName);
// Whether an export may write its unit: a unit already in the user's folder is never
// replaced by an export, one elsewhere only after the user agreed.
enum class ExportTarget { Free, InUserFolder, AskOverwrite };
ExportTarget WordList_ExportTarget(const QString& path, const QString& userFolder);
// The list as a unit of main entries: entry i keeps number i + 1, an entry with an
// empty Foreign text is left out. Double quotes become apostrophes in both texts, and
// the hints keep their line breaks.
Unit WordList_ToUnit(const WordList& list, const QString& description, const QString& hints,
                     const QDate& today);
// Writes the unit through the unit writer and keeps description and hints for the
// next export; the list's name and changed flag stay.
UnitWriteResult WordList_Export(const QString& path, WordList& list, const QString& description,
                                const QString& hints, const QDate& today);

// The user's rules for words taken from the clipboard.
struct AutoInsertRules {
    int type = 1; // 0 single terms, 1 terms and phrases
    int maxWordLength = 15;
    int maxWordCount = 10;
    bool ignoreNewLines = false;
    // The check boxes in front of the two limits: a cleared one lifts its limit.
    bool limitLength = true;
    bool limitCount = true;
    static AutoInsertRules of(const AssistUserSettings& settings);
};
// The acceptance test of a trimmed clipboard text. Beyond the user's rules, a text with
// control characters or undecodable bytes is no word but binary data, and is refused.
bool AutoInsert_TextAcceptable(const QString& text, const AutoInsertRules& rules);

// What automatic insertion remembers between clipboard changes.
class ClipboardCapture {
public:
    // The text to put into the Foreign field, or empty when the clipboard text is the
    // last one seen, too long or not acceptable. A huge text is refused by its length
    // alone, before it is trimmed or looked at.
    QString take(const QString& clipboardText, const AutoInsertRules& rules);
    // The current clipboard text counts as seen (switching on, the assistant's own copy).
    void disableFor(const QString& clipboardText);
    const QString& last() const { return last_; }

private:
    QString last_;
};

// A text for the Foreign field: line breaks removed, "<" ">" made "(" ")", a double
// quote made an apostrophe.
QString String_RemoveNewLines(const QString& text);
// A clipboard text pasted into a field: line breaks removed, double quotes made
// apostrophes.
QString Text_PasteForm(const QString& text);
// The character a capture field takes in place of a typed one.
QChar Input_TypedChar(QChar typed);
