#pragma once
// The assistant's own records, held by the Program: its paths and format versions, each
// user's assistant settings, the command-line login, and the state of one session.

#include "assistant/assist_settings.h"
#include "assistant/diary.h"
#include "frame/program.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The open word list as the capture panel keeps it.
class WordListDocument {
public:
    virtual ~WordListDocument() = default;
    // Writes the list to its file; false when that failed (the user has been told).
    virtual bool WordList_Save(const QString& path) = 0;
    // Empties the list without a question.
    virtual void WordList_New() = 0;
};

class AssistantState : public ProgramRecords {
public:
    AssistantState();

    // "Corvane's Lexmera Assistant " and the version text.
    QString Title;
    bool DevMode = false;
    QString MainProgramFile;
    // The word list, option sheet, appointments and unit format versions.
    static QString FormatVersion() { return QStringLiteral("1.00"); }

    // Each account's assistant settings, numbered as Program::UserTable.
    QList<AssistUserSettings> users;
    AssistUserSettings* currentSettings();

    // From "-user:name?password|"; emptied once the login has used them.
    QString CmdUser;
    QString CmdPassword;

    // The session of the logged-in user.
    QString UserFolder;
    QString AppointmentsFile;
    QString CurrentFolder;
    int FileDialogRole = 0;
    QString ListName;
    bool ListChanged = false;
    bool Quitting = false;
    bool RememberedAutoInsert = false;
    bool RememberedSpecialChars = false;
    // The logged-in user's appointments, from his file.
    Diary diary;

    // Registered by the word-capture panel once it keeps entries; until then there is no
    // list content beyond its name and changed flag.
    WordListDocument* wordList = nullptr;

    // The main window, which the error dialog must not stand behind.
    QPointer<QWidget> mainWindow;
    void errorDialogOpening() override;
};

// The running assistant's records.
AssistantState& assistState();

// Gives the program the assistant's records and its error log's form.
void AssistantState_Install(Program& p);

// The unnamed word list: LangText 934.
QString ListName_NoName();

// The word list's name as the status bar shows it: whole up to 47 characters, else
// "..." and its last 47.
QString ListName_Display(const QString& name);

// The user and password of a command line "-user:name?password|" ("-user:" somewhere
// before a later "|"); both empty otherwise.
struct CommandLineLogin {
    QString user;
    QString password;
};
CommandLineLogin CommandLine_Parse(const QString& commandLine);
