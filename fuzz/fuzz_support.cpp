#include "fuzz_support.h"

#include "frame/interaction.h"
#include "main/main_state.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// Every message is answered with its first button, every input box is cancelled, every
// error dialog continues; an ending of the program is thrown as in the tests.
class FuzzInteraction : public Interaction {
public:
    MsgAnswer message(const QString&, MsgIcon, MsgButtons buttons, const QString&) override
    {
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                                  : MsgAnswer::Ok;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> passwordBox(const QString&, const QString&) override
    {
        return std::nullopt;
    }
    void beep() override {}
    ErrorAnswer errorDialog(const QString&, bool) override { return ErrorAnswer::Continue; }
    int showModal(QDialog*) override { return 0; }
    void shellOpen(const QString&) override {}
    bool startProgram(const QString&, const QStringList&) override { return false; }
    void playSound(const QString&) override {}
    [[noreturn]] void endProgram(int exitCode) override { throw ProgramEnded{exitCode}; }
};

struct FuzzWorld {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Program> program;
};

// Never destroyed: Qt's own globals are gone by the time static objects are, so the
// application could not end cleanly there. Only the temporary folder is removed at exit.
FuzzWorld& world()
{
    static auto* w = new FuzzWorld;
    return *w;
}

void removeFolder()
{
    if (world().dir)
        std::filesystem::remove_all(world().dir->path().toStdString());
}

} // namespace

Program& Fuzz_Program()
{
    FuzzWorld& w = world();
    if (w.program)
        return *w.program;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "lexmera-fuzz";
    static char* argv[] = {name, nullptr};
    w.app = std::make_unique<QApplication>(argc, argv);
    w.dir = std::make_unique<QTemporaryDir>();
    w.dir->setAutoRemove(false);
    std::atexit(removeFolder);
    w.program = std::make_unique<Program>(w.dir->path(), w.dir->filePath(QStringLiteral("s.ini")),
                                          std::make_unique<FuzzInteraction>());
    MainState_Install(*w.program);
    w.program->UserTable = {UserRecord::newUser(QStringLiteral("Anna"))};
    w.program->CurrentUser = 1;
    // No error-files folder: the error log would grow with every input that is reported.
    QDir().mkpath(w.program->UsersDir() + QStringLiteral("/Anna/options"));
    return *w.program;
}

std::unique_ptr<Interaction> Fuzz_Interaction() { return std::make_unique<FuzzInteraction>(); }

QString Fuzz_Path(const QString& relative)
{
    QString path = Fuzz_Program().ProgramDir() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

void Fuzz_WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        Fuzz_Check(false, "the fuzz input can be written");
}

QByteArray Fuzz_Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void Fuzz_Check(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property does not hold: %s\n", property);
    std::abort();
}
