#include "units/unit_last_test.h"

#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/text_file.h"
#include "frame/user_files.h"

#include <QByteArray>
#include <QFile>

namespace {

// Where the ten characters of the last-test date stand in the file's bytes, or -1. The
// header "i0;" + created + ";" + count + ";" + date is the second line with any content;
// lines of nothing but quotes and NUL filler do not count.
qsizetype lastTestDateAt(const QByteArray& bytes)
{
    int filled = 0;
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size()) {
        qsizetype lineEnd = bytes.indexOf('\n', start);
        if (lineEnd < 0)
            lineEnd = bytes.size();
        qsizetype end = lineEnd;
        while (end > start && (bytes[end - 1] == '\r' || bytes[end - 1] == '\0'))
            --end;
        // The content of the record: without its quotes where it has them.
        qsizetype from = start;
        qsizetype to = end;
        if (to > from && bytes[from] == '"')
            ++from;
        if (to > from && bytes[to - 1] == '"')
            --to;
        if (to > from) {
            if (++filled == 2) {
                const QByteArray content = bytes.mid(from, to - from);
                if (!content.startsWith("i0;") || content.size() < 14 ||
                    content[content.size() - 11] != ';')
                    return -1;
                return to - 10;
            }
        }
        start = lineEnd + 1;
    }
    return -1;
}

bool isStoredDate(const QString& date)
{
    if (date.size() != 10)
        return false;
    for (QChar c : date)
        if (c.unicode() > 0x7F)
            return false;
    return true;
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
    if (const auto refused = UserFile_Check(path))
        return fail(refused->details());
    if (!isStoredDate(date))
        return fail(QStringLiteral("The date is not in the stored form."));
    if (!File_DeactivateReadOnly(path))
        return false;
    QFile file(path);
    if (!file.exists())
        return fail(notFoundError().details());
    if (!file.open(QIODevice::ReadOnly))
        return fail(fileSystemError(file).details());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(fileSystemError(file).details());
    file.close();

    // Only the date's ten bytes change: every other byte of the file, whatever it holds,
    // is written back as it was read.
    const qsizetype at = lastTestDateAt(bytes);
    if (at < 0)
        return fail(QStringLiteral("The file has no header line with a last-test date."));
    bytes.replace(at, 10, date.toLatin1());
    // The new file replaces the old one only when complete, so no entry is ever lost.
    const TextFile::WriteResult written = TextFile::writeBytes(path, bytes);
    if (!written.ok)
        return fail(SystemError{75, written.error}.details());
    return true;
}
