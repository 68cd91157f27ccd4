#pragma once
// A fresh program on a temporary folder and settings file for each test.

#include "frame/program.h"
#include "main/main_state.h"
#include "support/scripted_interaction.h"
#include "units/unit_types.h"

#include <QTemporaryDir>
#include <memory>

class TestProgram {
public:
    // loadEnglish: fill the LangText table from the built-in English pack. The main
    // program's records are installed and connected as at start-up.
    explicit TestProgram(bool loadEnglish = true);
    // Fails the test when an expected message, input box or error dialog never came.
    ~TestProgram();

    Program& p() { return *program; }
    ScriptedInteraction& ui() { return *scripted; }
    QString dir() const { return tmp.path(); }
    QString settingsFile() const { return tmp.path() + QStringLiteral("/settings.ini"); }
    // `user` as the one account, logged in, with his options folder; returns that folder.
    QString logIn(const UserRecord& user = UserRecord::newUser(QStringLiteral("Anna")));
    // Writes a file below the program folder (Windows-1252 bytes as given).
    QString writeFile(const QString& relative, const QByteArray& bytes);

    QTemporaryDir tmp;
    ScriptedInteraction* scripted = nullptr;
    std::unique_ptr<Program> program;
};

class FRMMain;
// The main window as a login leaves it for the current user: loaded, shown (offscreen at
// 1280 x 800 unless `keepGeometry`) and the login's four steps run on it.
void MainWindow_LogIn(FRMMain& m, bool keepGeometry = false);
// The main window with its pages, logged in as above, active and on the Editor page; false
// when the window never became active.
bool MainWindow_ShowEditorPage(FRMMain& m);

// Takes the status line's texts while it lives.
class StatusCapture : public StatusLine {
public:
    StatusCapture() { prog().setStatusLine(this); }
    ~StatusCapture() override { prog().setStatusLine(nullptr); }
    StatusCapture(const StatusCapture&) = delete;
    StatusCapture& operator=(const StatusCapture&) = delete;
    void showStatus(const QString& text) override { lines.append(text); }
    QStringList lines;
};

#ifdef Q_OS_UNIX
// While it lives, every write of this process past `limit` bytes fails (also for root).
class WritesFail {
public:
    explicit WritesFail(unsigned long limit = 0);
    ~WritesFail();
    WritesFail(const WritesFail&) = delete;
    WritesFail& operator=(const WritesFail&) = delete;

private:
    unsigned long oldCurrent_ = 0;
    unsigned long oldMaximum_ = 0;
    void (*oldHandler_)(int) = nullptr;
};
#endif

// The whole file, or nothing when it cannot be read.
QByteArray File_Bytes(const QString& path);

// The bytes of a unit file of these lines (the quoted records), each ended by CR LF.
QByteArray UnitFile_Bytes(const QStringList& lines);
// A unit of the current format: its header lines, then the data records given.
QByteArray UnitFile_Make(const QString& created, const QString& lastTest,
                         const QString& description, const QString& hints,
                         const QStringList& records);

// A main entry of these texts; with no sub entries given it keeps the two empty slots.
MainVoc MainVoc_Make(const QString& foreign, const QString& native,
                     const QList<SubItem>& subs = {});

// Loads a built-in pack resource into a table.
void LoadBuiltInPack(const QString& resource, class LangTable& table);
