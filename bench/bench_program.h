#pragma once
// A program on a temporary folder with the account "Anna" logged in, for the benchmarks
// that go through the library.

#include "frame/program.h"
#include "main/main_state.h"
#include "support/scripted_interaction.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

struct BenchProgram {
    QTemporaryDir dir;
    Program p{dir.path(), dir.filePath(QStringLiteral("settings.ini")),
              std::make_unique<ScriptedInteraction>()};
    BenchProgram()
    {
        MainState_Install(p);
        p.UserTable = {UserRecord::newUser(QStringLiteral("Anna"))};
        p.CurrentUser = 1;
        QDir().mkpath(userFolder());
    }
    QString userFolder() const { return p.UsersDir() + QStringLiteral("/Anna"); }
};
