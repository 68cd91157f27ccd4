#pragma once
// The program-wide values of one running program: paths, settings, the user table and
// the current user, the language table, clock, random source, interaction and speech. main()
// creates one Program; code reaches it through prog(). Tests create a fresh one on a
// temporary folder each. Each program keeps its own records in a ProgramRecords object.

#include "lang/lang_text.h"
#include "users/user_record.h"

#include <QFont>
#include <QList>
#include <QString>
#include <memory>
#include <utility>

class Clock;
class Interaction;
class InstanceLock;
class RandomSource;
class SettingsStore;
class Speech;
class QTranslator;

// The records one program adds to the frame's values (the main program's MainState, the
// assistant's AssistantState).
class ProgramRecords {
public:
    virtual ~ProgramRecords() = default;
    // The error dialog is about to open: a window that stays on top would hide it.
    virtual void errorDialogOpening() {}
};

// Where one program's error log differs from another's: its file, what stands between
// the module label and the procedure, and the version lines after the unit format's.
struct ErrorLogStyle {
    QString logName = QStringLiteral("errors.txt");
    QString moduleSeparator = QStringLiteral(" ");
    // The LangText number of each line's label, and its value.
    QList<std::pair<int, QString>> extraVersionLines;
};

// Where Status_OutPut writes: the main window's status line while it exists.
class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void showStatus(const QString& text) = 0;
};

class Program {
public:
    // programDir: as ProgramDir_Resolve chose it.
    // settingsFile: LEXMERA_SETTINGS, or empty for the platform's store.
    Program(const QString& programDir, const QString& settingsFile,
            std::unique_ptr<Interaction> interaction);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Builds a Program from the environment for a real run.
    static std::unique_ptr<Program> fromEnvironment(const QString& executableDir);

    static Program* current();

    Interaction& ui() { return *interaction_; }
    SettingsStore& settings() { return *settings_; }
    Clock& clock() { return *clock_; }
    RandomSource& random() { return *random_; }
    LangTable& lang() { return lang_; }
    void setInteraction(std::unique_ptr<Interaction> interaction);
    // The text-to-speech engine; none until the program sets the system's.
    Speech& speech() { return *speech_; }
    void setSpeech(std::unique_ptr<Speech> speech);

    // The program's own records; set once at start-up.
    ProgramRecords* records() const { return records_.get(); }
    void setRecords(std::unique_ptr<ProgramRecords> records);

    // The status line Status_OutPut writes to; none while no main window is open.
    StatusLine* statusLine() const { return statusLine_; }
    void setStatusLine(StatusLine* line) { statusLine_ = line; }

    // Fixed values, and the folders derived from ProgramDir.
    const QString& ProgramVersion() const { return programVersion_; }
    const QString& ProgramTitle() const { return programTitle_; }
    static QString UnitFormatVersion() { return QStringLiteral("1.00"); }
    static QString TendencyFormatVersion() { return QStringLiteral("1.00"); }
    // Major, ".", minor and revision without leading zeros: 1.0.3 gives "1.03".
    static QString VersionText();
    static QString TitleText() { return QStringLiteral("Corvane's Lexmera ") + VersionText(); }
    const QString& ProgramDir() const { return programDir_; } // absolute, '/', no trailing one
    const QString& UsersDir() const { return usersDir_; }
    const QString& ErrorFilesDir() const { return errorFilesDir_; }
    const QString& HandOverFile() const { return handOverFile_; }
    QString errorLogName() const { return errorLogStyle.logName; }
    ErrorLogStyle errorLogStyle;
    // Moves the program to another folder (portable installs, tests).
    void setProgramDir(const QString& programDir);

    // Values read from the settings store at start-up.
    QString LangPackPath = QStringLiteral("none.lng");
    int TimeFormatID = -1;
    int LastUser = 0;
    QString InstalledFonts;
    QFont DefaultFont;
    QString ExcelPath; // the spreadsheet program

    // Accounts, numbered from 1 as in the settings store.
    QList<UserRecord> UserTable;
    int CurrentUser = 0;
    int userCount() const { return int(UserTable.size()); }
    UserRecord& user(int number) { return UserTable[number - 1]; }
    // The logged-in user, or none.
    UserRecord* currentUser();

    // Accent composition: the modifiers of the last key-down (0 to 7) or an armed
    // diacritic (10 to 18). One per program, whichever field has the keyboard.
    int ComposeState = 0;
    // Raised by every converted old unit.
    int convertedFiles = 0;

    void collectInstalledFonts();

    // Held while this program runs, so a second start can tell.
    std::unique_ptr<InstanceLock> instanceLock;
    // Qt's own texts (standard buttons, input boxes) in the loaded pack's language, while
    // installed; none for English.
    std::unique_ptr<QTranslator> qtTexts;

private:
    void buildProgramValues();

    std::unique_ptr<Interaction> interaction_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Speech> speech_;
    std::unique_ptr<ProgramRecords> records_;
    LangTable lang_;
    StatusLine* statusLine_ = nullptr;
    QString programVersion_;
    QString programTitle_;
    QString programDir_;
    QString usersDir_;
    QString errorFilesDir_;
    QString handOverFile_;
    Program* previous_ = nullptr;
};

// The folder an installed program's shared files (the manual) stand in: share/lexmera
// beside its bin folder.
QString Program_SharedDir(const QString& executableDir);

// Where a program keeps its data: the folder the variable names when it names one; the
// executable's folder when it is writable, outside the system's folders and not an
// installed tree (the build tree, a portable copy); otherwise the per-user data folder.
// Both programs use it.
QString ProgramDir_Resolve(const QString& variable, const QString& executableDir,
                           const QString& userDataDir);

// argv asks for the version alone ("--version"), as Linux programs are asked.
bool CommandLine_AsksVersion(int argc, const char* const argv[]);

// The one accessor to the running program's state.
Program& prog();

// LangText(n) of the loaded pack; empty beyond the table.
QString LangText(int number);

// Writes a text into the main window's status line (nothing when it is not open).
void Status_OutPut(const QString& text);
