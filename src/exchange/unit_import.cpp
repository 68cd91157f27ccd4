#include "exchange/unit_import.h"

#include "editor/editor_unit.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "lang/lang_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct SampleUnit {
    const char* key;
    const char* fileName;
};
constexpr SampleUnit kSampleUnits[] = {
    {"E001", "e_figurative language"},
    {"E002", "e_general words"},
    {"E003", "e_irregular adjectives"},
    {"E004", "e_poetry"},
    {"E005", "e_archaeology"},
    {"E007", "e_biotechnology"},
    {"E006", "e_usage of 'since' and 'for'"},
};

QString userFolder()
{
    const UserRecord* user = prog().currentUser();
    return prog().UsersDir() + QLatin1Char('/') + (user != nullptr ? user->Name : QString());
}

void reportImportError(const QString& procedure, const SystemError& error, const QString& key,
                       const QString& path)
{
    ErrorReport(QStringLiteral("An error occurred while importing a file!"), procedure,
                error.details() + QStringLiteral("\r\nResFile: ") + key +
                    QStringLiteral(", DestFile: ") + QDir::toNativeSeparators(path),
                false);
}

SystemError writeError(const QString& description) { return SystemError{75, description}; }

} // namespace

QList<DatabaseNode> TreeView_DatabaseNodes()
{
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    return {
        {s("englisch"), s("English - German"), {}, 1},
        {s("englisch_voclists"), s("Lists of words"), s("englisch"), 1},
        {s("E001"), s("Figurative language - rhetorical devices and expressions"),
         s("englisch_voclists"), 2},
        {s("E002"), s("General words #1"), s("englisch_voclists"), 2},
        {s("E003"), s("Irregular adjectives - irregular comparatives and superlatives"),
         s("englisch_voclists"), 2},
        {s("E004"), s("Poetry - useful words and expressions"), s("englisch_voclists"), 2},
        {s("E005"), s("Archaeology and history: important terms"), s("englisch_voclists"), 2},
        {s("E007"), s("Biotechnology & Cloning"), s("englisch_voclists"), 2},
        {s("englisch_gramlists"), s("Grammar Exercises"), s("englisch"), 1},
        {s("E006"), s("Usage of 'since' and 'for'"), s("englisch_gramlists"), 2},
    };
}

bool Database_IsUnitKey(const QString& key)
{
    for (const SampleUnit& unit : kSampleUnits)
        if (key == QLatin1String(unit.key))
            return true;
    return false;
}

QString FileName_Get(const QString& key)
{
    for (const SampleUnit& unit : kSampleUnits)
        if (key == QLatin1String(unit.key))
            return QString::fromUtf8(unit.fileName);
    return QStringLiteral("file from lexmera-database");
}

bool File_ImportToEditor(const QString& key)
{
    const QString procedure = QStringLiteral("frmImport.File_ImportToEditor()");
    // Only the built-in keys name a resource, so the key never leads the path elsewhere.
    const QString working = userFolder() + QStringLiteral("/lxu_tmp_") +
                            (Database_IsUnitKey(key) ? key : QStringLiteral("none")) +
                            QStringLiteral(".lxu");
    const QByteArray bytes = Database_IsUnitKey(key) ? Resource_Bytes(key) : QByteArray();
    if (bytes.isEmpty()) {
        reportImportError(procedure, notFoundError(), key, working);
        return false;
    }
    if (QFileInfo::exists(working) && !File_DeactivateReadOnly(working))
        return false;
    const TextFile::WriteResult written = TextFile::writeBytes(working, bytes);
    if (!written.ok) {
        reportImportError(procedure, writeError(written.error), key, working);
        return false;
    }
    const UnitLoadResult loaded = Editor_ImportUnit(working);
    QFile::remove(working);
    return loaded == UnitLoadResult::Loaded;
}

bool File_ImportToUserDir(const QString& key)
{
    Program& p = prog();
    const QString target =
        userFolder() + QLatin1Char('/') + FileName_Get(key) + QStringLiteral(".lxu");
    const QString shown = QLatin1Char('"') +
                          QDir::toNativeSeparators(Path_GetUserRelative(target)) + QLatin1Char('"');
    const QString procedure = QStringLiteral("File_ImportToUserDir");
    const QByteArray bytes = Database_IsUnitKey(key) ? Resource_Bytes(key) : QByteArray();
    if (bytes.isEmpty()) {
        reportImportError(procedure, notFoundError(), key, target);
        return false;
    }
    if (QFileInfo::exists(target)) {
        if (p.ui().message(LangText(649) + QStringLiteral("\r\n") + shown + QStringLiteral("\r\n") +
                               LangText(650),
                           MsgIcon::Critical, MsgButtons::YesNo) != MsgAnswer::Yes)
            return false;
        // The old file is replaced only once the new one is complete.
        if (!File_DeactivateReadOnly(target))
            return false;
    }
    const TextFile::WriteResult written = TextFile::writeBytes(target, bytes);
    if (!written.ok) {
        reportImportError(procedure, writeError(written.error), key, target);
        return false;
    }
    p.ui().message(LangText(648) + QStringLiteral("\r\n") + shown, MsgIcon::Information,
                   MsgButtons::Ok);
    return true;
}

UnitLoadResult Import_BeginProcess(const QString& folder, const QString& name)
{
    const UnitLoadResult result =
        Editor_ImportUnit(Path_AddBackslash(folder) + name + QStringLiteral(".lxu"));
    Editor_StatusOutPut_FileName();
    return result;
}
