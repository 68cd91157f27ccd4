#include "assistant/file_handler.h"

#include "frame/date_format.h"
#include "frame/error_report.h"
#include "frame/interaction.h"
#include "frame/program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

void tell(const QString& text, MsgIcon icon) { prog().ui().message(text, icon, MsgButtons::Ok); }

bool askYes(const QString& text)
{
    return prog().ui().message(text, MsgIcon::Warning, MsgButtons::YesNo) == MsgAnswer::Yes;
}

QString withoutTrailingSlash(QString path)
{
    path = QDir::fromNativeSeparators(path);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

FileRoleLook FileRole_Look(FileRole role)
{
    const QString lxa = QStringLiteral(".lxa");
    const QString lxu = QStringLiteral(".lxu");
    switch (role) {
    case FileRole::OpenList:
        return {877, 885, 903, lxa, false, false};
    case FileRole::SaveList:
        return {898, 897, 903, lxa, true, false};
    case FileRole::AlarmSound:
        return {899, 966, 904, QStringLiteral(".wav"), false, false};
    case FileRole::AppointmentUnit:
        return {967, 966, 905, lxu, false, true};
    case FileRole::ExportUnit:
        return {968, 966, 905, lxu, true, true};
    case FileRole::None:
        break;
    }
    return {};
}

FileHandlerState::FileHandlerState(FileRole role, const QString& userName,
                                   const QString& userFolder)
    : role_(role), look_(FileRole_Look(role)), userName_(userName),
      userFolder_(withoutTrailingSlash(userFolder))
{
}

FolderLimit FileHandlerState::limit() const
{
    return FolderLimit{look_.userFolderOnly ? userName_ : QString()};
}

bool FileHandlerState::folderAllowed(const QString& folder) const
{
    // Without a user there is no folder a limited role could show.
    if (look_.userFolderOnly && userName_.isEmpty())
        return false;
    return limit().allows(withoutTrailingSlash(folder), true);
}

QString FileHandlerState::startFolder(const QString& sessionFolder, const QString& programDir) const
{
    QString start = withoutTrailingSlash(sessionFolder);
    if (look_.userFolderOnly && !folderAllowed(start))
        start = userFolder_;
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = withoutTrailingSlash(programDir);
    return start;
}

bool FileHandlerState::Folder_Change(const QString& folder)
{
    const QString target = withoutTrailingSlash(folder);
    if (!folderAllowed(target)) {
        if (look_.userFolderOnly) {
            tell(LangText(969) + QLatin1Char('\n') + shown(userFolder_), MsgIcon::Critical);
            current_ = userFolder_;
            if (history_.isEmpty() || history_.constLast() != current_)
                history_.append(current_);
        } else {
            prog().ui().beep();
        }
        return false;
    }
    if (!QFileInfo(target).isDir()) {
        prog().ui().beep();
        return false;
    }
    current_ = target;
    if (history_.isEmpty() || history_.constLast() != current_)
        history_.append(current_);
    return true;
}

void FileHandlerState::Folder_Back()
{
    if (history_.size() > 1)
        history_.removeLast();
    if (!history_.isEmpty())
        Folder_Change(history_.constLast());
}

void FileHandlerState::Level_MoveHigher()
{
    if (current_.size() < 2 || !current_.contains(QLatin1Char('/')))
        return;
    const QFileInfo here(current_);
    const QString parent = withoutTrailingSlash(here.absolutePath());
    if (parent == current_ || (look_.userFolderOnly && !folderAllowed(parent)))
        return;
    Folder_Change(parent);
}

QList<FileRow> FileHandlerState::Files_LoadList() const
{
    QList<FileRow> rows;
    if (current_.isEmpty())
        return rows;
    const QFileInfoList files =
        QDir(current_).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                                     QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : files) {
        if (f.fileName().right(4).toLower() != look_.extension)
            continue;
        rows.append(
            {f.fileName(), Date_Format(Date_Stored(f.lastModified().date()), DateKind::Date)});
    }
    return rows;
}

QStringList FileHandlerState::Folders_List() const
{
    if (current_.isEmpty())
        return {};
    return QDir(current_).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot |
                                        QDir::NoSymLinks,
                                    QDir::Name | QDir::IgnoreCase);
}

QString FileHandlerState::pathOf(const QString& name) const
{
    return current_ == QLatin1String("/") ? current_ + name : current_ + QLatin1Char('/') + name;
}

bool FileHandlerState::fileExists(const QString& name) const
{
    if (name.isEmpty() || !Name_IsValidForPath(name))
        return false;
    const QFileInfo f(pathOf(name));
    return f.isFile() && !f.isSymLink() && limit().allows(f.filePath());
}

bool FileHandlerState::hasUnknownList(const QString& name) const
{
    if (name.size() <= 4)
        return false;
    return fileExists(name.left(name.size() - 4) + QStringLiteral(".lx1"));
}

bool FileHandlerState::pasteEnabled() const
{
    if (clipboard.isEmpty())
        return false;
    const QFileInfo f(clipboard.Path);
    return f.isFile() && !f.isSymLink();
}

FileOpResult FileHandlerState::Folder_Create()
{
    const std::optional<QString> input =
        prog().ui().inputBox(LangText(978), LangText(979), LangText(980));
    if (!input || input->isEmpty())
        return FileOpResult::Stopped;
    const QString& name = *input;
    if (!Name_IsValidForPath(name)) {
        tell(LangText(12), MsgIcon::Warning);
        return FileOpResult::Stopped;
    }
    const QString target = pathOf(name);
    if (QFileInfo(target).isDir()) {
        tell(LangText(981) + QLatin1Char('\n') + name, MsgIcon::Warning);
        return FileOpResult::Stopped;
    }
    if (const auto refused = limit().check(target)) {
        ErrorReport(QStringLiteral("Could not create folder!"),
                    QStringLiteral("frmFileHandler.Folder_Create()"),
                    refused->details() + QStringLiteral("\nSource: ") + shown(target), false);
        return FileOpResult::Failed;
    }
    if (!System_CreateDir(current_, name))
        return FileOpResult::Failed;
    Folder_Change(target);
    return FileOpResult::Done;
}

FileOpResult FileHandlerState::File_Delete(const QString& name)
{
    if (!fileExists(name))
        return FileOpResult::Stopped;
    if (!askYes(LangText(976) + QLatin1Char('\n') + name))
        return FileOpResult::Stopped;
    const QString path = pathOf(name);
    if (limit().check(path) || !File_DeactivateReadOnly(path) || File_RemoveIfThere(path)) {
        tell(LangText(977), MsgIcon::Critical);
        return FileOpResult::Failed;
    }
    if (clipboard.Path == path)
        clipboard.clear();
    return FileOpResult::Done;
}

FileOpResult FileHandlerState::File_ReName(const QString& name)
{
    if (!fileExists(name))
        return FileOpResult::Stopped;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    const QString oldPath = pathOf(name);
    QString typed;
    QString newName;
    for (;;) {
        const std::optional<QString> input =
            prog().ui().inputBox(LangText(972), LangText(973), typed);
        if (!input || input->trimmed().isEmpty())
            return FileOpResult::Stopped;
        typed = input->trimmed();
        newName = typed.endsWith(extension, Qt::CaseInsensitive) ? typed : typed + extension;
        if (Name_IsValidForPath(newName))
            break;
        tell(LangText(12), MsgIcon::Critical);
    }
    const QString newPath = pathOf(newName);
    if (newName == name)
        return FileOpResult::Stopped;
    if (!File_DeactivateReadOnly(oldPath)) {
        tell(LangText(975), MsgIcon::Critical);
        return FileOpResult::Stopped;
    }
    // A spelling that differs only in case names the same file where case is ignored.
    const QFileInfo target(newPath);
    if ((target.exists() || target.isSymLink()) && !File_SamePlace(oldPath, newPath)) {
        tell(newName + QLatin1Char('\n') + LangText(974), MsgIcon::Critical);
        return FileOpResult::Stopped;
    }
    std::optional<SystemError> refused = limit().check(oldPath);
    if (!refused)
        refused = limit().check(newPath);
    QFile file(oldPath);
    if (refused || !file.rename(newPath)) {
        const SystemError error = refused ? *refused : fileSystemError(file);
        ErrorReport(QStringLiteral("An error occurred while trying to rename a file: \"") +
                        shown(oldPath) + QStringLiteral("\"!"),
                    QStringLiteral("frmFileHandler.File_ReName()"), error.details(), false);
        return FileOpResult::Failed;
    }
    if (clipboard.Path == oldPath)
        clipboard.Path = newPath;
    return FileOpResult::Done;
}

void FileHandlerState::File_Cut(const QString& name)
{
    if (fileExists(name))
        clipboard = {pathOf(name), 0};
}

void FileHandlerState::File_Copy(const QString& name)
{
    if (fileExists(name))
        clipboard = {pathOf(name), 1};
}

FileOpResult FileHandlerState::File_Paste()
{
    if (!pasteEnabled())
        return FileOpResult::Stopped;
    const QString source = clipboard.Path;
    const QString target = pathOf(QFileInfo(source).fileName());
    if (File_SamePlace(source, target))
        return FileOpResult::Stopped;
    const auto fail = [&](const SystemError& error) {
        ErrorReport(QStringLiteral("An error occurred while processing a file:\nSource file: ") +
                        shown(source) + QStringLiteral("\nDestination file: ") + shown(target) +
                        QStringLiteral("\nProcess: ") + QString::number(clipboard.Mode),
                    QStringLiteral("frmFileHandler.File_Paste()"), error.details(), false);
        return FileOpResult::Failed;
    };
    std::optional<SystemError> refused = limit().check(source);
    if (!refused)
        refused = limit().check(target);
    if (refused)
        return fail(*refused);
    const QFileInfo there(target);
    if (there.exists() || there.isSymLink()) {
        if (!askYes(LangText(970) + QLatin1Char('\n') + there.fileName()))
            return FileOpResult::Stopped;
        // A link in the way is replaced, never written through.
        if (!there.isSymLink() && !File_DeactivateReadOnly(target)) {
            tell(LangText(971), MsgIcon::Critical);
            return FileOpResult::Stopped;
        }
        if (there.isSymLink())
            if (const auto e = File_RemoveIfThere(target))
                return fail(*e);
    }
    const bool move = clipboard.Mode == 0;
    if (const auto e = File_ReplaceWith(source, target, move))
        return fail(*e);
    if (move)
        clipboard.clear();
    return FileOpResult::Done;
}
