#include "frame/user_files.h"

#include "frame/program.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// Paths are compared as the file system compares names.
constexpr Qt::CaseSensitivity kNameCase =
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

const QString kAppointmentsExtension = QStringLiteral(".lxp");

SystemError refused()
{
    return {75,
            QStringLiteral("The path lies outside the user's folder or passes through a link.")};
}

bool isLink(const QFileInfo& fi)
{
    // Checked before exists(): a link to nowhere exists as a link only.
    return fi.isSymLink() || fi.isJunction();
}

// The part of `path` after `folder` and its '/', or nullopt when the path is not below
// it; an empty text for the folder itself.
std::optional<QString> below(const QString& folder, const QString& path)
{
    if (folder.isEmpty())
        return std::nullopt;
    if (path.compare(folder, kNameCase) == 0)
        return QString();
    if (path.size() > folder.size() && path.startsWith(folder, kNameCase) &&
        path[folder.size()] == QLatin1Char('/'))
        return path.mid(folder.size() + 1);
    return std::nullopt;
}

bool insideCanonical(const QString& bound, const QString& place)
{
    return place.compare(bound, kNameCase) == 0 ||
           (place.startsWith(bound, kNameCase) && place.size() > bound.size() &&
            place[bound.size()] == QLatin1Char('/'));
}

} // namespace

bool UserFile_IsBelowUsersDir(const QString& path)
{
    const Program* p = Program::current();
    if (!p || path.isEmpty())
        return false;
    const QString raw = QDir::fromNativeSeparators(path);
    const QString users = p->UsersDir();
    const auto rest = below(users, raw);
    if (rest && !rest->isEmpty())
        return true;
    const auto cleaned = below(users, QDir::cleanPath(raw));
    return cleaned && !cleaned->isEmpty();
}

std::optional<SystemError> UserFile_CheckInside(const QString& user, const QString& path)
{
    const Program* p = Program::current();
    if (!p || user.isEmpty() || !Name_IsValidForPath(user) || path.isEmpty())
        return refused();
    const QString userFolder = p->UsersDir() + QLatin1Char('/') + user;
    const QString spelt = QDir::fromNativeSeparators(path);
    // The user's appointments file stands beside the folder, in UsersDir itself.
    if (spelt.compare(userFolder + kAppointmentsExtension, kNameCase) == 0)
        return isLink(QFileInfo(spelt)) ? std::optional<SystemError>(refused()) : std::nullopt;
    const auto rest = below(userFolder, spelt);
    if (!rest)
        return refused();
    QStringList parts = rest->split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return refused();

    // From the user's folder down, nothing on the way may be a link; where the way ends
    // (a file or folder still to be made) there is nothing left to follow.
    QString place = userFolder;
    QFileInfo fi(place);
    if (isLink(fi))
        return refused();
    if (!fi.exists())
        return std::nullopt; // not made yet: nothing on the way to follow
    if (!fi.isDir())
        return refused();
    QString deepest = place;
    for (const QString& part : parts) {
        place += QLatin1Char('/') + part;
        fi = QFileInfo(place);
        if (isLink(fi))
            return refused();
        if (!fi.exists())
            break;
        deepest = place;
        if (!fi.isDir())
            break;
    }
    // Whatever the file system does beyond links (a junction older Qt cannot tell, a
    // folder replaced meanwhile), the place reached must still be inside.
    const QString bound = QFileInfo(userFolder).canonicalFilePath();
    const QString reached = QFileInfo(deepest).canonicalFilePath();
    if (bound.isEmpty() || reached.isEmpty() || !insideCanonical(bound, reached))
        return refused();
    return std::nullopt;
}

std::optional<SystemError> UserFile_Check(const QString& path)
{
    if (!UserFile_IsBelowUsersDir(path))
        return std::nullopt;
    Program& p = prog();
    if (const UserRecord* user = p.currentUser())
        return UserFile_CheckInside(user->Name, path);
    // Before any login (the conversion of all units at start-up) each user's files are
    // bound to that user's own folder.
    const QString rest = QDir::fromNativeSeparators(path).mid(p.UsersDir().size() + 1);
    QString owner = rest.section(QLatin1Char('/'), 0, 0);
    if (owner == rest && owner.endsWith(kAppointmentsExtension, kNameCase))
        owner.chop(kAppointmentsExtension.size());
    return UserFile_CheckInside(owner, path);
}
