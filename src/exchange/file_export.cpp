#include "exchange/file_export.h"

#include "editor/editor_unit.h"
#include "exchange/html_export.h"
#include "frame/addresses.h"
#include "frame/clock.h"
#include "frame/date_format.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "frame/user_files.h"
#include "lang/lang_text.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool below(const QString& path, const QString& folder)
{
    const QString p = Path_AddBackslash(QDir::cleanPath(path));
    const QString f = Path_AddBackslash(QDir::cleanPath(folder));
    return p.startsWith(f, Qt::CaseInsensitive);
}

} // namespace

QString Export_CheckedName(const QString& fileName, const QString& ending)
{
    QString name = fileName.trimmed();
    if (name.endsWith(ending, Qt::CaseInsensitive))
        name.chop(ending.size());
    if (!name.isEmpty() && Name_IsValidForPath(name))
        return name;
    prog().ui().message(LangText(15), MsgIcon::Warning, MsgButtons::Ok);
    return {};
}

bool Export_MayReplace(const QString& target)
{
    if (!QFileInfo(target).isFile())
        return true;
    if (prog().ui().message(LangText(515) + QStringLiteral(" \"") + QFileInfo(target).fileName() +
                                QStringLiteral("\" ") + LangText(516),
                            MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    // The old file is replaced only once the new one is complete.
    return File_DeactivateReadOnly(target);
}

bool Export_FolderInUsersDir(const QString& folder)
{
    const QString users = prog().UsersDir();
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    if (below(absolute, users))
        return true;
    // A link may lead into the user area under another name.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString canonicalUsers = QFileInfo(users).canonicalFilePath();
    return !canonical.isEmpty() && !canonicalUsers.isEmpty() && below(canonical, canonicalUsers);
}

bool Export_BeginProcess(const UnitExportRequest& request)
{
    EditorUnit& e = editorUnit();
    const QString path = e.EditorUnitPath;
    const bool changed = e.EditorUnitChanged;
    // Saving gives the unit the file's dates too; the whole set of properties comes back.
    const UnitProperties props = e.props;

    const QString name = Export_CheckedName(request.fileName, QStringLiteral(".lxu"));
    if (name.isEmpty())
        return false;
    if (Export_FolderInUsersDir(request.folder)) {
        prog().ui().message(LangText(514), MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    const QString target = Path_AddBackslash(request.folder) + name + QStringLiteral(".lxu");
    e.props.Description = request.description;
    e.props.Hints = request.hints;
    const bool written = Files_SaveUnit(target, true, OverWriteTendDataMode::StartNew);
    e.EditorUnitPath = path;
    e.EditorUnitChanged = changed;
    e.props = props;
    Editor_StatusOutPut_FileName();
    return written;
}

namespace {

std::array<HtmlColumnFont, 4> columnFonts(const HtmlExportRequest& request)
{
    std::array<HtmlColumnFont, 4> fonts;
    const UserRecord* user = prog().currentUser();
    for (int k = 0; k < 4; ++k) {
        if (request.useProgramFont) {
            const FontDescription slot = user != nullptr ? user->Fonts[k] : FontDescription();
            fonts[k] = {HtmlFont_Face(slot.Name), HtmlFont_Size(QString::number(slot.Size)),
                        QStringLiteral("#000000")};
        } else {
            fonts[k] = {HtmlFont_Face(request.face), HtmlFont_Size(request.size),
                        HtmlFont_Colour(request.colour)};
        }
    }
    return fonts;
}

} // namespace

HtmlExportResult Export_BeginProcessHTML(const HtmlExportRequest& request)
{
    Program& p = prog();
    HtmlExportResult result;
    const QString name = Export_CheckedName(request.fileName, QStringLiteral(".htm"));
    if (name.isEmpty())
        return result;
    result.target = Path_AddBackslash(request.folder) + name + QStringLiteral(".htm");
    if (!Export_MayReplace(result.target))
        return result;

    HtmlPageInput input;
    input.title = request.title;
    input.comments = request.comments;
    if (const UserRecord* user = p.currentUser())
        input.userName = user->Name;
    input.date = Date_Stored(p.clock().today());
    for (int id = 522; id <= 532; ++id)
        input.captions << LangText(id);
    input.productPage = Address_HomePage();
    input.fonts = columnFonts(request);

    // The template is read straight from the resources: no working copy is left behind.
    const QStringList lines =
        TextFile::splitLines(TextFile::decode(Resource_Bytes(QStringLiteral("HTML_EXPORT"))));
    const TextFile::WriteResult written = TextFile::writeBytes(
        result.target, HtmlExport_Bytes(lines, input, Editor_UnitData().entries));
    if (!written.ok) {
        ErrorReport(QStringLiteral("An error occurred while exporting a file."),
                    QStringLiteral("frmFileExchange_Export_BeginProcessHTML()"),
                    SystemError{75, written.error}.details(), false);
        return result;
    }
    result.written = true;
    result.openInBrowser =
        p.ui().message(LangText(517), MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
    return result;
}
