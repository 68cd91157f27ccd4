#include "exchange/format_export.h"

#include "editor/editor_unit.h"
#include "editor/print_output.h"
#include "exchange/file_export.h"
#include "exchange/kvtml.h"
#include "exchange/text_exchange.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "lang/lang_text.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

namespace {

// The target of the request, or empty when the name was refused or the user keeps the
// file there.
QString targetOf(const FormatExportRequest& request, const QString& ending)
{
    const QString name = Export_CheckedName(request.fileName, ending);
    if (name.isEmpty())
        return {};
    const QString target = Path_AddBackslash(request.folder) + name + ending;
    return Export_MayReplace(target) ? target : QString();
}

bool write(const QString& target, const QByteArray& bytes, const QString& procedure)
{
    const TextFile::WriteResult written = TextFile::writeBytes(target, bytes);
    if (!written.ok) {
        ErrorReport(QStringLiteral("An error occurred while exporting a file."), procedure,
                    SystemError{75, written.error}.details(), false);
        return false;
    }
    return true;
}

} // namespace

bool Export_BeginProcessKVTML(const FormatExportRequest& request)
{
    const QString target = targetOf(request, QStringLiteral(".kvtml"));
    if (target.isEmpty())
        return false;
    Unit unit = Editor_UnitData();
    unit.props.Description = request.description;
    unit.props.Hints = request.hints;
    const QString lesson = unit.props.Description.isEmpty() ? LangText(54) : unit.props.Description;
    return write(target, Kvtml_Write(unit, LangText(528), LangText(529), lesson),
                 QStringLiteral("frmFileExchange_Export_BeginProcessKVTML()"));
}

bool Export_BeginProcessTSV(const FormatExportRequest& request)
{
    const QString target = targetOf(request, QStringLiteral(".tsv"));
    if (target.isEmpty())
        return false;
    return write(target, TextExport_Tsv(Editor_UnitData().entries),
                 QStringLiteral("frmFileExchange_Export_BeginProcessTSV()"));
}

QByteArray PdfExport_Bytes(const QString& title)
{
    const Unit unit = Editor_UnitData();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Lexmera"));
        writer.setTitle(title);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        const PrintSetup setup =
            Printer_Setup(PrintRequest(), editorUnit().EditorUnitPath, Printer_PageTwips(writer));
        const PrintLayout layout = Printer_LayOut(unit.entries, setup);
        if (layout.pages == 0 || !Printer_ReplayOn(writer, writer.resolution(), layout).ok)
            return {};
    }
    return buffer.data();
}

bool Export_BeginProcessPDF(const FormatExportRequest& request)
{
    const QString target = targetOf(request, QStringLiteral(".pdf"));
    if (target.isEmpty())
        return false;
    const QByteArray bytes = PdfExport_Bytes(editorUnit().props.Description);
    if (bytes.isEmpty()) {
        prog().ui().message(LangText(53), MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    return write(target, bytes, QStringLiteral("frmFileExchange_Export_BeginProcessPDF()"));
}
