#include "frame/file_utils.h"

#include "frame/error_report.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "frame/typed_text.h"
#include "frame/user_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

SystemError fileSystemError(const QFile& file)
{
    int number = 75;
    switch (file.error()) {
    case QFileDevice::OpenError:
        number = file.exists() ? 75 : 53;
        break;
    case QFileDevice::ReadError:
    case QFileDevice::FatalError:
        number = 57;
        break;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        number = 61;
        break;
    case QFileDevice::PermissionsError:
        number = 70;
        break;
    default:
        break;
    }
    return {number, file.errorString()};
}

SystemError notFoundError() { return {53, QStringLiteral("File not found")}; }

bool File_Exists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    return fi.exists() && fi.isFile() && !fi.isHidden();
}

bool Dir_Exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

bool System_CreateDir(const QString& parent, const QString& name, bool ownerOnly)
{
    const QString procedure = QStringLiteral("Module1_System_CreateDir(%1, %2)").arg(parent, name);
    if (!Dir_Exists(parent)) {
        ErrorReport(QStringLiteral("Cannot find application main directory."), procedure, {},
                    false);
        return false;
    }
    const QString path = QDir(parent).filePath(name);
    if (const auto refused = UserFile_Check(path)) {
        ErrorReport(QStringLiteral("Error raised by the function"), procedure, refused->details(),
                    false);
        return false;
    }
    // A private folder is made with its access in place, never wider for a moment.
    const bool made =
        ownerOnly ? QDir(parent).mkdir(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner)
                  : QDir(parent).mkdir(name);
    if (!made && !QFileInfo(path).isDir()) {
        ErrorReport(QStringLiteral("Error raised by the function"), procedure, {}, false);
        return false;
    }
    return true;
}

bool File_IsReadOnly(const QString& path)
{
    return !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

bool File_DeactivateReadOnly(const QString& path)
{
    // Through a planted link the attribute of another account's file would change.
    if (const auto refused = UserFile_Check(path)) {
        ErrorReport(QStringLiteral("An error occurred while trying to remove file protection."),
                    QStringLiteral("Module1_File_DeactivateReadOnly(%1)").arg(path),
                    refused->details(), false);
        return false;
    }
    if (!File_Exists(path))
        return true;
    if (File_IsReadOnly(path)) {
        QFile f(path);
        if (!f.setPermissions(f.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser)) {
            const SystemError e = fileSystemError(f);
            if (e.number == 75 || e.number == 70) {
                prog().ui().message(
                    QStringLiteral("Fehler beim Deaktivieren des Schreibschutzes in der Datei\n") +
                        path,
                    MsgIcon::Critical, MsgButtons::Ok);
            } else {
                ErrorReport(
                    QStringLiteral("An error occurred while trying to remove file protection."),
                    QStringLiteral("Module1_File_DeactivateReadOnly(%1)").arg(path), e.details(),
                    false);
            }
            return false;
        }
    }
    return !File_IsReadOnly(path);
}

QByteArray Resource_Bytes(const QString& resource)
{
    QFile f(QStringLiteral(":/res/") + resource);
    if (resource.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void System_CopyFileFromRes(const QString& resource, const QString& path)
{
    const auto fail = [&] {
        ErrorReport(QStringLiteral("An error occurred while trying to copy a resource file \"%1\".")
                        .arg(resource),
                    QStringLiteral("Module1_System_CopyFileFromRes(%1, %2)").arg(resource, path),
                    {}, false);
    };
    const QByteArray bytes = Resource_Bytes(resource);
    if (bytes.isEmpty()) {
        fail();
        return;
    }
    if (QFileInfo::exists(path)) {
        if (!File_DeactivateReadOnly(path) || !QFile::remove(path)) {
            fail();
            return;
        }
    }
    if (!TextFile::writeBytes(path, bytes).ok)
        fail();
}

bool Name_IsValid(const QString& name)
{
    const auto control = [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; };
    return TypedText_Name(name).accepted && std::none_of(name.begin(), name.end(), control);
}

bool Name_IsValidForPath(const QString& name)
{
    return Name_IsValid(name) && name != QLatin1String(".") && name != QLatin1String("..");
}

bool Name_IsValidForListing(const QString& name)
{
    return Name_IsValidForPath(name) && !name.startsWith(QLatin1Char('.'));
}

bool Font_IsInstalled(const QString& name)
{
    return prog().InstalledFonts.contains(QLatin1Char('[') + name + QLatin1Char(']'));
}

QString Path_AddBackslash(const QString& path)
{
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('/');
}

QString Path_GetFileName(const QString& path)
{
    const qsizetype i =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return i < 0 ? path : path.mid(i + 1);
}

QString Path_GetUserRelative(const QString& path)
{
    const QString users = prog().UsersDir();
    const QString p = QDir::fromNativeSeparators(path);
    if (p.size() <= users.size() || !p.startsWith(users, Qt::CaseInsensitive))
        return {};
    if (p[users.size()] != QLatin1Char('/'))
        return {};
    return p.mid(users.size() + 1);
}

QString Path_FromStoredKey(const QString& key)
{
    QString p = key;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString Path_ToStoredKey(const QString& path)
{
    QString k = path;
    k.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return k;
}

// Inside the program a line break is "\n"; files store CR LF, the unit texts "#".
QString Text_EncodeBreaks(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("#"));
    t.replace(QLatin1Char('\n'), QLatin1Char('#'));
    return t;
}

QString Text_DecodeBreaks(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('#'), QLatin1Char('\n'));
    return t;
}

QString System_GetLocaleInfo_LanguageName()
{
    return QLocale::languageToString(QLocale::system().language()).left(255);
}

std::pair<QString, QString> Text_SplitAtComma(const QString& text)
{
    const QString rest = text.mid(1);
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {rest, QString()};
    return {rest.left(comma), rest.mid(comma + 1)};
}
