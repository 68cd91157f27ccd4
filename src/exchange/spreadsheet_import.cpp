#include "exchange/spreadsheet_import.h"

#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "frame/program.h"
#include "study/study_state.h"

#include <QFileInfo>

QString Cell_Address(int row, int column, SheetEdition edition)
{
    const bool german = edition == SheetEdition::German;
    return QLatin1Char(german ? 'Z' : 'R') + QString::number(row) +
           QLatin1Char(german ? 'S' : 'C') + QString::number(column);
}

QString ValidEntry_Get(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QLatin1Char('\'');
            break;
        case u'<':
        case u'>':
        case u'\r':
        case u'\n':
            break;
        default:
            // A tab or another control character would end up in the unit file as it is.
            out += c.unicode() < 0x20 || c.unicode() == 0x7f ? QChar(u' ') : c;
            break;
        }
    }
    return out;
}

bool Excel_CheckPathOK(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void StatusBox::Status_AddLine(const QString& line)
{
    if (text.size() > MaxChars)
        text.clear();
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += line;
}

namespace {
// A box of digits only, as the dialog lets through; 0 when empty or not a number.
int boxNumber(const QString& box)
{
    bool ok = false;
    const int n = box.trimmed().toInt(&ok);
    return ok ? n : 0;
}
} // namespace

int ImportProcess_Check(const ImportRequest& request)
{
    if (request.sheetName.trimmed().isEmpty())
        return 677;
    // A column or row 0 does not exist in any sheet: it is refused like an empty box.
    for (const QString& column : request.columns)
        if (boxNumber(column) < 1)
            return 678;
    const int first = boxNumber(request.firstRow);
    const int last = boxNumber(request.lastRow);
    if (first < 1 || last < 1 || last < first)
        return 679;
    return 0;
}

std::array<int, 4> ImportRequest_Columns(const ImportRequest& request)
{
    std::array<int, 4> columns{};
    for (std::size_t k = 0; k < columns.size(); ++k)
        columns[k] = boxNumber(request.columns[k]);
    if (request.notAvailable[0])
        columns[2] = 0;
    if (request.notAvailable[1])
        columns[3] = 0;
    return columns;
}

ImportOutcome ImportProcess_Run(SheetLink& link, const ImportRequest& request,
                                ImportProgress& progress)
{
    ImportOutcome outcome;
    const int first = boxNumber(request.firstRow);
    const int last = boxNumber(request.lastRow);
    const std::array<int, 4> columns = ImportRequest_Columns(request);
    QList<int> asked;
    for (int c : columns)
        if (c > 0)
            asked.append(c);

    progress.statusLine(LangText(680));
    EditorUnit_New();
    EntryList& entries = studyState().entries;
    entries.reset();
    EditorListModel& list = editorList();

    progress.statusLine(LangText(681));
    if (!link.open(request.sheetName.trimmed())) {
        outcome.failure = link.failure();
        link.close();
        return outcome;
    }
    // A file ends somewhere: a block past its last row is refused before anything comes in.
    if (link.lastRow() >= 0 && last > link.lastRow()) {
        outcome.pastEnd = link.lastRow();
        outcome.failure.kind = SheetLinkError::PastEnd;
        link.close();
        return outcome;
    }

    progress.statusLine(LangText(682));
    QStringList texts;
    for (int r = first; r <= last; ++r) {
        if (!link.readRow(r, asked, texts)) {
            outcome.failure = link.failure();
            break;
        }
        list.appendRow();
        entries.items.resize(list.rowCount());
        const int listRow = r - first;
        qsizetype next = 0;
        for (int k = 0; k < 4; ++k) {
            if (columns[std::size_t(k)] == 0)
                continue;
            const QString& cell = texts[next++];
            progress.cellRead(Cell_Address(r, columns[std::size_t(k)], request.edition), cell);
            list.setText(listRow, k, ValidEntry_Get(cell));
        }
        ++outcome.rows;
    }
    link.close();
    // Rows that came in are the user's work even when the link broke off.
    if (outcome.rows > 0)
        editorUnit().EditorUnitChanged = true;
    if (outcome.failure.kind == SheetLinkError::None) {
        outcome.finished = true;
        progress.statusLine(LangText(683));
    }
    return outcome;
}
