#include "editor/editor_unit.h"

#include "editor/editor_list_model.h"
#include "frame/clock.h"
#include "frame/date_format.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/user_files.h"
#include "study/study_state.h"
#include "study/tendency_log.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kNeverTested = QStringLiteral("00.00.0000");
constexpr int ShownNameLimit = 60;

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

bool userFontsChanged(const UserRecord& user, const QFont& def)
{
    for (const FontDescription& f : user.Fonts)
        if (f.Name != def.family() || f.Size != def.pointSize() || f.Bold != def.bold() ||
            f.Italic != def.italic())
            return true;
    return false;
}

// The user's four fonts when he changed any of them; else the list keeps its own.
std::optional<EditorListModel::ColumnFonts> userColumnFonts()
{
    Program& p = prog();
    const UserRecord* user = p.currentUser();
    if (!user || !userFontsChanged(*user, p.DefaultFont))
        return std::nullopt;
    EditorListModel::ColumnFonts fonts;
    for (int c = 0; c < EditorListModel::ColumnCount; ++c) {
        const FontDescription& d = user->Fonts[c];
        QFont font(d.Name, d.Size);
        font.setBold(d.Bold);
        font.setItalic(d.Italic);
        fonts[c] = font;
    }
    return fonts;
}

// The unit's entries into the entry list and the main list; its description and hints,
// or with a path all its properties, become the editor's.
void showInEditor(Unit& unit, const QString& FileName, bool asImport, UnitLoadResult result)
{
    EntryList& entries = studyState().entries;
    entries = std::move(unit.entries);
    EditorUnit& e = editorUnit();
    if (result == UnitLoadResult::Loaded) {
        if (asImport) {
            e.props.Description = unit.props.Description;
            e.props.Hints = unit.props.Hints;
        } else {
            e.EditorUnitPath = Files_GetRelativeDir(FileName);
            e.props = unit.props;
        }
    }
    editorList().fillFromEntries(entries);
    editorList().setColumnFonts(userColumnFonts());
    e.EditorUnitChanged = false;
    ++e.EditorUnitLoads;
    e.EditorUnitLastLoad = result;
}

// Reads a unit into the entry list and fills the main list from it.
UnitLoadResult loadIntoEditor(const QString& FileName, bool asImport)
{
    EditorUnit_New();
    Unit unit;
    const UnitLoadResult result = Unit_Load(FileName, unit);
    showInEditor(unit, FileName, asImport, result);
    return result;
}

} // namespace

void EditorUnit_New()
{
    EditorUnit& e = editorUnit();
    e.EditorUnitPath.clear();
    e.props = UnitProperties();
    e.props.Created = Date_Stored(prog().clock().today());
    e.EditorUnitChanged = false;
    editorList().clear();
    editorList().setColumnFonts(userColumnFonts());
}

UnitLoadResult Files_LoadUnitIntoEditor(const QString& FileName)
{
    return loadIntoEditor(FileName, false);
}

UnitLoadResult Files_LoadUnitForEditor(const QString& selectedFolder, const QString& fileName)
{
    return Files_LoadUnitIntoEditor(Files_LibraryUnitPath(selectedFolder, fileName));
}

UnitLoadResult Editor_ImportUnit(const QString& FileName) { return loadIntoEditor(FileName, true); }

void Editor_ImportData(Unit unit)
{
    EditorUnit_New();
    showInEditor(unit, QString(), true, UnitLoadResult::Loaded);
}

Unit Editor_UnitData()
{
    // One entry per row of the main list: its texts from the row, its sub entries from
    // the entry list (none for rows added since).
    Unit unit{studyState().entries, editorUnit().props};
    unit.entries.items.resize(editorList().rowCount());
    editorList().copyToEntries(unit.entries);
    return unit;
}

int Editor_CountVocs() { return Unit_CountRecords(Editor_UnitData().entries); }

bool Files_SaveUnit(const QString& FileName, bool OverWriteQuestion, OverWriteTendDataMode mode)
{
    Program& p = prog();
    Unit unit = Editor_UnitData();
    bool newRecords = false;
    const auto fail = [&](const SystemError& error) {
        ErrorReport(QStringLiteral("An error occurred while saving a file."),
                    QStringLiteral("frmFileHandler.Files_SaveUnit()"),
                    error.details() + QStringLiteral("\nFile: ") + shownPath(FileName), false);
        return false;
    };
    if (const auto refused = UserFile_Check(FileName))
        return fail(*refused);

    if (QFileInfo(FileName).isFile()) {
        if (OverWriteQuestion &&
            p.ui().message(LangText(561) + QStringLiteral(" \"") + shownPath(FileName) +
                               QStringLiteral("\" ") + LangText(562),
                           MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes)
            return false;
        // The old file is replaced only once the new one is complete; a read-only one
        // must become writable first, or the copy would keep the flag.
        if (!File_DeactivateReadOnly(FileName))
            return false;
        if (mode == OverWriteTendDataMode::Ask)
            mode =
                p.ui().message(LangText(563), MsgIcon::Warning, MsgButtons::YesNo) == MsgAnswer::Yes
                    ? OverWriteTendDataMode::StartNew
                    : OverWriteTendDataMode::Keep;
        if (mode == OverWriteTendDataMode::StartNew) {
            newRecords = true;
            unit.props.Created = Date_Stored(p.clock().today());
            unit.props.LastTest = kNeverTested;
        }
    }

    // A failed write leaves the old unit whole and the editor's unit still changed.
    const UnitWriteResult written = Unit_Write(FileName, unit);
    if (!written.ok)
        return fail(written.error);

    EditorUnit& e = editorUnit();
    e.EditorUnitPath = Files_GetRelativeDir(FileName);
    e.props = unit.props;
    e.EditorUnitChanged = false;
    if (newRecords && !e.EditorUnitPath.isEmpty())
        Tends_DeleteUnit(e.EditorUnitPath);
    return true;
}

void Editor_StatusOutPut_FileName()
{
    const EditorUnit& e = editorUnit();
    if (!e.EditorUnitOpen) {
        Status_OutPut(QString());
        return;
    }
    if (e.EditorUnitPath.isEmpty()) {
        Status_OutPut(LangText(605));
        return;
    }
    QString name = QDir::toNativeSeparators(e.EditorUnitPath);
    name.chop(4);
    if (name.size() > ShownNameLimit)
        name = QStringLiteral("... ") + name.right(ShownNameLimit);
    Status_OutPut(LangText(606) + QLatin1Char(' ') + name);
}
