#include "assistant/diary_start.h"

#include "assistant/assistant_state.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "units/hand_over.h"
#include "users/accounts.h"
#include "users/user_record.h"

#include <QFile>
#include <QFileInfo>

namespace {
void startFailed(const QString& description)
{
    ErrorReport(QStringLiteral("An error occurred while trying to start Lexmera."),
                QStringLiteral("frmNotification.Files_LoadToLexmera()"),
                SystemError{75, description}.details(), false);
}
} // namespace

UnitsStart Files_LoadToLexmera(const Appoint& a)
{
    Program& p = prog();
    const UserRecord* user = p.currentUser();
    if (!user) {
        startFailed(QStringLiteral("nobody is logged in"));
        return UnitsStart::Failed;
    }
    const QString digest = Password_IsDigest(user->Password) ? user->Password : QString();
    QString refused;
    const QString line = HandOver_Write(user->Name, digest, Appoint_HandOverUnits(a), &refused);
    if (line.isEmpty()) {
        p.ui().message(LangText(1061) + QLatin1Char('\n') + refused, MsgIcon::Warning,
                       MsgButtons::Ok);
        return UnitsStart::Refused;
    }
    const QString program = assistState().MainProgramFile;
    if (program.isEmpty() || !QFileInfo(program).isFile()) {
        p.ui().message(LangText(1005), MsgIcon::Critical, MsgButtons::Ok);
        return UnitsStart::NoProgram;
    }
    QString error;
    if (!HandOverFile_Write(p.HandOverFile(), line, &error)) {
        startFailed(error);
        return UnitsStart::Failed;
    }
    // The line carries the digest: it goes by the file, never by the command line, which
    // every local user can read.
    if (!p.ui().startProgram(program, {})) {
        // Left behind, it would log the user in at the next start by anyone.
        QFile::remove(p.HandOverFile());
        startFailed(QStringLiteral("the program could not be started: ") + program);
        return UnitsStart::Failed;
    }
    return UnitsStart::Started;
}
