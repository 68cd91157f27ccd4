#include "exchange/path_search.h"

#include <QDir>

PathSearch::PathSearch(const QStringList& startFolders, const QStringList& names)
    : starts_(startFolders)
{
    for (const QString& name : names)
        names_.append(name.toLower());
}

bool PathSearch_IsExcluded(const QString& folder)
{
    const QString path = QDir::cleanPath(folder);
    for (QLatin1String top : {QLatin1String("/proc"), QLatin1String("/sys"), QLatin1String("/dev")})
        if (path == top || path.startsWith(top + QLatin1Char('/')))
            return true;
    return false;
}

void PathSearch::enter(const QString& folder)
{
    current_ = folder;
    // Hidden and system entries too; sorted so that one tree is always walked alike.
    const QDir dir(folder);
    stack_.append(
        {folder,
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name),
         0});
}

bool PathSearch::step()
{
    if (!found_.isEmpty())
        return false;
    if (stack_.isEmpty()) {
        while (!starts_.isEmpty()) {
            const QString start = QDir::cleanPath(starts_.takeFirst());
            const QFileInfo info(start);
            if (info.isDir() && !PathSearch_IsExcluded(start)) {
                enter(start);
                return true;
            }
        }
        return false;
    }
    while (!stack_.isEmpty()) {
        Level& level = stack_.last();
        while (level.next < level.entries.size()) {
            const QFileInfo entry = level.entries[level.next++];
            // A link to a folder is never followed: it may lead back up into a loop.
            if (entry.isDir() && !entry.isSymLink()) {
                if (PathSearch_IsExcluded(entry.filePath()))
                    continue;
                enter(entry.filePath());
                return true;
            }
            if (!entry.isDir() && names_.contains(entry.fileName().toLower())) {
                found_ = entry.filePath();
                return false;
            }
        }
        stack_.removeLast();
    }
    return step();
}

QStringList PathSearch_StartFolders()
{
    return {QStringLiteral("/usr/bin"), QStringLiteral("/usr/lib"), QStringLiteral("/opt"),
            QStringLiteral("/snap/bin"), QDir::homePath() + QStringLiteral("/.local")};
}

QStringList PathSearch_ProgramNames()
{
    return {QStringLiteral("soffice"), QStringLiteral("libreoffice"), QStringLiteral("localc"),
            QStringLiteral("scalc")};
}
