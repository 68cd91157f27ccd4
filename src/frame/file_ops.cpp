#include "frame/file_ops.h"

#include "frame/program.h"
#include "frame/text_file.h"
#include "frame/user_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

QString swapCase(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = c.isUpper() ? c.toLower() : c.isLower() ? c.toUpper() : c;
    return out;
}

bool platformIgnoresCase()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

// Whether the other spelling of an entry of `dir` finds it; nullopt when no entry tells.
std::optional<bool> askWithEntries(const QDir& dir, const QStringList& entries)
{
    for (const QString& name : entries) {
        const QString other = swapCase(name);
        if (other == name || entries.contains(other))
            continue;
        return QFileInfo::exists(dir.filePath(other));
    }
    return std::nullopt;
}

QStringList allEntries(const QDir& dir)
{
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

SystemError FileOps_OutsideError()
{
    return {75,
            QStringLiteral("The path lies outside the user's folder or passes through a link.")};
}

SystemError FileOps_AccessError() { return {75, QStringLiteral("Path/File access error")}; }

std::optional<SystemError> FolderLimit::check(const QString& path, bool allowTop) const
{
    if (path.isEmpty())
        return FileOps_OutsideError();
    const QFileInfo info(path);
    if (user.isEmpty()) {
        // No limit: still no link, and another user's folder stays his.
        if (info.isSymLink() || info.isJunction())
            return FileOps_OutsideError();
        return UserFile_Check(path);
    }
    if (UserFile_CheckInside(user, path))
        return FileOps_OutsideError();
    if (allowTop)
        return std::nullopt;
    const Program* p = Program::current();
    const QString top = p ? p->UsersDir() + QLatin1Char('/') + user : QString();
    // The check passed, so the path is spelt as the user's folder or below it.
    if (QDir::fromNativeSeparators(path).size() <= top.size())
        return FileOps_OutsideError();
    return std::nullopt;
}

bool Folder_IgnoresCase(const QString& folder)
{
    const QDir dir(folder);
    if (const auto answer = askWithEntries(dir, allEntries(dir)))
        return *answer;
    // An empty folder: ask about its own name, or the nearest name above it with letters.
    for (QFileInfo fi(QDir::cleanPath(dir.absolutePath())); !fi.fileName().isEmpty();
         fi = QFileInfo(fi.absolutePath())) {
        const QDir parent = fi.dir();
        if (const auto answer = askWithEntries(parent, {fi.fileName()})) {
            if (!*answer)
                return false;
            // The other spelling exists: the same entry, unless the parent lists both.
            return !allEntries(parent).contains(swapCase(fi.fileName()));
        }
    }
    QTemporaryFile probe(dir.filePath(QStringLiteral("lexmera-case-XXXXXX")));
    if (probe.open())
        return QFileInfo::exists(dir.filePath(swapCase(QFileInfo(probe.fileName()).fileName())));
    return platformIgnoresCase();
}

bool File_SamePlace(const QString& source, const QString& target)
{
    if (source == target)
        return true;
    const QFileInfo s(source);
    const QFileInfo t(target);
    if (s.exists() && t.exists() && s.canonicalFilePath() == t.canonicalFilePath())
        return true;
    return source.compare(target, Qt::CaseInsensitive) == 0 && Folder_IgnoresCase(t.absolutePath());
}

std::optional<SystemError> File_RemoveIfThere(const QString& path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return std::nullopt;
    if (!File_DeactivateReadOnly(path))
        return FileOps_AccessError();
    QFile f(path);
    if (!f.remove())
        return fileSystemError(f);
    return std::nullopt;
}

std::optional<SystemError> File_ReplaceWith(const QString& source, const QString& target, bool move)
{
    if (QFileInfo::exists(target) && !File_DeactivateReadOnly(target))
        return FileOps_AccessError();
    QString reason;
    if (move && TextFile::renameOver(source, target, &reason))
        return std::nullopt;
    // A copy, or a move to another file system: the bytes, then the source goes.
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        return fileSystemError(from);
    const QByteArray bytes = from.readAll();
    if (from.error() != QFileDevice::NoError)
        return fileSystemError(from);
    from.close();
    const TextFile::WriteResult written = TextFile::writeBytes(target, bytes);
    if (!written.ok)
        return SystemError{75, written.error};
    if (move && !from.remove())
        return fileSystemError(from);
    return std::nullopt;
}
