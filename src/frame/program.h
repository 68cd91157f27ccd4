#pragma once
// The program-wide state of one running program. main() creates one Program; code
// reaches it through prog(). Tests create a fresh one on a temporary folder each.

#include "frame/clock.h"
#include "frame/interaction.h"
#include "frame/settings_store.h"
#include "lang/lang_text.h"
#include "study/study_types.h"
#include "study/tendency_log.h"
#include "units/unit_types.h"
#include "users/user_record.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class EditorListModel;
class InstanceLock;
class QWidget;
struct StudyRun;

struct HandOver {
    QString userName;
    QString passwordDigest;
    QStringList learnList{QString()};
    QStringList testList{QString()};
};

class Program {
public:
    // programDir: the folder of the executable unless LEXMERA_PROGRAM_DIR names another.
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
    Clock& clock() { return clock_; }
    RandomSource& random() { return random_; }
    LangTable& lang() { return lang_; }
    void setInteraction(std::unique_ptr<Interaction> interaction);

    // Program-wide values
    QString ProgramVersion;
    QString ProgramTitle;
    QString UnitFormatVersion = QStringLiteral("1.00");
    QString TendencyFormatVersion = QStringLiteral("1.00");
    QString ProgramDir; // absolute, '/' separated, no trailing separator
    QString UsersDir;
    QString ErrorFilesDir;
    QString HandOverFile;
    QString LangPackPath = QStringLiteral("none.lng");
    int TimeFormatID = -1;
    int LastUser = 0;
    int CurrentUser = 0;
    QString InstalledFonts;
    QFont DefaultFont;
    QString ExcelPath;
    HandOver handOver;

    // The unit being edited or run: its entries, the editor's unit and the study records.
    EntryList entries;
    EditorUnit editor;
    LibraryPurpose libraryPurpose = LibraryPurpose::None;
    bool LibraryDetailsOpen = false; // the library's properties panel; closed at each login
    StudySettings studySettings;
    TestUnitListType TestUnitList;
    StudyUnitEntry LearnUnit;
    TendencyLog tends; // the logged-in user's, loaded at login
    int convertedFiles = 0; // raised by every converted old unit
    // The editor's main list: the master copy of the main entries' texts while editing.
    std::unique_ptr<EditorListModel> editorList;
    // Set while a page takes the values of an option sheet or the defaults, so that its
    // controls' change handlers leave the sheet selector alone.
    bool OptionsSheetsDoNotChange = false;
    // Accent composition: the modifiers of the last key-down (0 to 7) or an armed diacritic (10 to 18).
    int ComposeState = 0;

    // Accounts, numbered from 1 as in the settings store.
    QList<UserRecord> UserTable;
    int userCount() const { return int(UserTable.size()); }
    UserRecord& user(int number) { return UserTable[number - 1]; }

    // Sets ProgramVersion, ProgramTitle and the folder values from ProgramDir.
    void buildProgramValues();
    void collectInstalledFonts();
    QString errorLogName = QStringLiteral("errors.txt");

    // Held while this program runs, so a second start can tell.
    std::unique_ptr<InstanceLock> instanceLock;
    // Start-up calls into parts that later modules provide.
    std::function<void()> readHandOver;
    // Removes a unit's success records (key relative to UsersDir, '/' separated).
    std::function<void(const QString& unitKey)> tendsDeleteUnit;
    // The study window for the unit in `entries` with `studySettings`: a test run when
    // `test`, else a learn run. Returns when the window has closed.
    std::function<void(bool test, QWidget* parent)> studyWindowShow;
    // The result view after a test run; true when it loaded the next unit of the test
    // list and the study window is to start that unit's run.
    std::function<bool(const StudyRun& run, QWidget* parent)> testResultShow;
    // The main window's status line, while it exists.
    std::function<void(const QString&)> statusOutput;
    // The result view in its overview role for a unit (key relative to UsersDir).
    std::function<void(const QString& unitKey)> showTrendOverview;

private:
    std::unique_ptr<Interaction> interaction_;
    std::unique_ptr<SettingsStore> settings_;
    Clock clock_;
    RandomSource random_;
    LangTable lang_;
    Program* previous_ = nullptr;
};

// The one accessor to the running program's state.
Program& prog();

// LangText(n) of the loaded pack; empty beyond the table.
QString LangText(int number);

// Writes a text into the main window's status line (nothing when it is not open).
void Status_OutPut(const QString& text);
