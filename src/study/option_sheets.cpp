#include "study/option_sheets.h"

#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "frame/user_files.h"
#include "study/study_state.h"

#include <QFile>
#include <QFileInfo>

namespace {
void showInvalidName() { prog().ui().message(LangText(12), MsgIcon::Critical, MsgButtons::Ok); }
} // namespace

SheetList General_OptionSheetsLoadList(SheetKind kind, const QString& SelectItemTXT)
{
    QString wanted = SelectItemTXT;
    const qsizetype slash =
        std::max(wanted.lastIndexOf(QLatin1Char('\\')), wanted.lastIndexOf(QLatin1Char('/')));
    if (slash >= 0)
        wanted = wanted.mid(slash + 1);
    wanted = OptionSheet_NameWithoutExtension(wanted, kind);

    SheetList list;
    list.entries = QStringList{LangText(140), LangText(141)} + OptionSheets_Names(kind);
    const qsizetype found = list.entries.indexOf(wanted);
    list.selected = found < 0 ? OptionSheetDefaultIndex : int(found);
    return list;
}

bool OptionSheets_SaveEnabled(const QString& entryText) { return entryText != LangText(140); }

SheetParse OptionSheet_Load(SheetKind kind, const QString& name, const OptionSheet& current)
{
    SheetParse r;
    r.values = current;
    r.values.kind = kind;
    r.ok = false;
    const std::optional<QString> path = OptionSheet_Path(kind, name);
    if (!path) {
        r.error = {64, QStringLiteral("Bad file name")};
    } else {
        const TextFile::ReadResult read = TextFile::readLines(*path);
        if (!read.ok)
            r.error = read.notFound ? notFoundError() : SystemError{75, read.error};
        else if (read.lines.isEmpty())
            r.error = {62, QStringLiteral("Input past end of file")};
        else
            r = OptionSheet_Parse(kind, read.lines.first(), current);
    }
    if (!r.ok)
        ErrorReport(QStringLiteral("Configuration files could not be loaded!"),
                    QStringLiteral("FRMMain_General_OptionSheetsLoad()"), r.error.details(), false);
    return r;
}

SheetSelection General_OptionSheetsLoad(SheetKind kind, int index, const QString& text,
                                        const OptionSheet& current)
{
    SheetSelection s;
    if (text == LangText(140)) {
        s.apply = true;
        s.values = OptionSheet::defaults(kind);
        return s;
    }
    s.values = current;
    if (index == OptionSheetDefaultIndex || index == OptionSheetUserDefinedIndex)
        return s;
    const SheetParse r = OptionSheet_Load(kind, text, current);
    s.apply = true;
    s.values = r.values;
    s.userDefined = !r.ok;
    return s;
}

bool OptionSheets_GetRightListItem() { return !studyState().OptionsSheetsDoNotChange; }

OptionSheetsApplyScope::OptionSheetsApplyScope() : previous_(studyState().OptionsSheetsDoNotChange)
{
    studyState().OptionsSheetsDoNotChange = true;
}

OptionSheetsApplyScope::~OptionSheetsApplyScope()
{
    studyState().OptionsSheetsDoNotChange = previous_;
}

SheetSaveResult OptionFile_Save(const QString& name, const OptionSheet& sheet)
{
    SheetSaveResult r;
    r.name = name;
    if (!Name_IsValid(name)) {
        showInvalidName();
        r.status = SheetSaveStatus::InvalidName;
        return r;
    }
    r.name = OptionSheet_NameWithoutExtension(name, sheet.kind);
    if (r.name.isEmpty()) {
        r.status = SheetSaveStatus::Empty;
        return r;
    }
    if (!Name_IsValidForListing(r.name)) {
        showInvalidName();
        r.status = SheetSaveStatus::InvalidName;
        return r;
    }

    const QString procedure = QStringLiteral("frmOptionHandler_OptionFile_Save(%1)").arg(r.name);
    const QString message = QStringLiteral("Configuration file could not be saved!");
    const std::optional<QString> path = OptionSheet_Path(sheet.kind, r.name);
    if (!path) {
        ErrorReport(message, procedure, notFoundError().details(), false);
        r.status = SheetSaveStatus::Failed;
        return r;
    }
    // Through a planted link the write would replace another account's sheet.
    if (const auto refused = UserFile_Check(*path)) {
        ErrorReport(message, procedure, refused->details(), false);
        r.status = SheetSaveStatus::Failed;
        return r;
    }
    if (QFileInfo::exists(*path)) {
        const QString question = LangText(715) + QStringLiteral("\n\"") + r.name +
                                 QStringLiteral("\"\n") + LangText(716);
        if (prog().ui().message(question, MsgIcon::Critical, MsgButtons::YesNo) != MsgAnswer::Yes) {
            r.status = SheetSaveStatus::Declined;
            return r;
        }
    }
    // The new line replaces the old file in one step, so a failed write keeps the old sheet.
    if (!File_DeactivateReadOnly(*path)) {
        r.status = SheetSaveStatus::Failed;
        return r;
    }
    if (const std::optional<QString> error = OptionSheet_Write(*path, sheet)) {
        ErrorReport(message, procedure, SystemError{75, *error}.details(), false);
        r.status = SheetSaveStatus::Failed;
        return r;
    }
    r.status = SheetSaveStatus::Saved;
    r.path = *path;
    return r;
}

SheetDeleteStatus OptionFile_Delete(SheetKind kind, const QString& FileName, bool ShowMsg)
{
    const QString name = OptionSheet_NameWithoutExtension(FileName, kind);
    if (name.isEmpty() || !Name_IsValidForListing(name)) {
        showInvalidName();
        return SheetDeleteStatus::InvalidName;
    }
    if (ShowMsg && prog().ui().message(LangText(717) + QLatin1Char('\n') + FileName,
                                       MsgIcon::Critical, MsgButtons::YesNo) != MsgAnswer::Yes)
        return SheetDeleteStatus::Declined;

    const auto fail = [&](const SystemError& e) {
        ErrorReport(QStringLiteral("Configuration file yould not be deleted!"),
                    QStringLiteral("frmOptionHandler_OptionFile_Delete(%1, %2)")
                        .arg(FileName, ShowMsg ? QStringLiteral("True") : QStringLiteral("False")),
                    e.details(), false);
        return SheetDeleteStatus::Failed;
    };
    const std::optional<QString> path = OptionSheet_Path(kind, name);
    if (!path)
        return fail(notFoundError());
    if (const auto refused = UserFile_Check(*path))
        return fail(*refused);
    if (!QFileInfo(*path).isFile())
        return fail(notFoundError());
    if (!File_DeactivateReadOnly(*path))
        return SheetDeleteStatus::Failed;
    QFile file(*path);
    if (!file.remove())
        return fail(fileSystemError(file));
    return SheetDeleteStatus::Deleted;
}
