#include "units/unit_last_test.h"

#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/text_file.h"

#include <QStringList>

namespace {

// The sample units end with NUL filler bytes; they are no line of the unit.
bool isFiller(const QString& line)
{
    for (QChar c : line)
        if (c != QChar(0))
            return false;
    return true;
}

// "i0;" + created + ";" + count + ";" + the ten characters of the last-test date.
bool isHeaderLine(const QString& line)
{
    return line.startsWith(QLatin1String("i0;")) && line.size() >= 14 &&
           line[line.size() - 11] == QLatin1Char(';');
}

} // namespace

bool FileLXU_ChangePropLastTest(const QString& path, const QString& date)
{
    const auto fail = [&](const QString& details) {
        ErrorReport(QStringLiteral("An error occurred while trying to update a file."),
                    QStringLiteral("FileLXU_ChangePropLastTest(%1, %2)").arg(path, date), details,
                    false);
        return false;
    };
    if (!File_DeactivateReadOnly(path))
        return false;
    const TextFile::ReadResult file = TextFile::readLines(path);
    if (!file.ok)
        return fail(file.notFound ? notFoundError().details()
                                  : SystemError{75, file.error}.details());

    QStringList kept;
    for (const QString& line : file.lines) {
        const QString content = TextFile::unquoteRecord(line);
        if (kept.isEmpty() || (!content.isEmpty() && !isFiller(content)))
            kept.append(content);
    }
    if (kept.size() < 2 || !isHeaderLine(kept[1]))
        return fail(QStringLiteral("The file has no header line with a last-test date."));
    kept[1] = kept[1].left(kept[1].size() - 10) + date;

    QStringList lines;
    lines.reserve(kept.size());
    for (const QString& content : kept)
        lines.append(TextFile::quoteRecord(content));
    // The new file replaces the old one only when complete, so no entry is ever lost.
    const TextFile::WriteResult written = TextFile::writeLines(path, lines);
    if (!written.ok)
        return fail(SystemError{75, written.error}.details());
    return true;
}
