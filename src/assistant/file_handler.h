#pragma once
// The assistant's file dialog without its window: the five jobs it does, the folder each
// may show, the files it lists, and its small file management in the shown folder. The
// operations themselves are the shared ones both programs' dialogs use.

#include "frame/file_ops.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class FileRole {
    None = 0,
    OpenList = 1,
    SaveList = 2,
    AlarmSound = 3,
    AppointmentUnit = 4,
    ExportUnit = 5,
};

// How a role looks: caption, action button and type entry (LangText ids), the pattern
// of the files listed, whether the name is typed or only picked.
struct FileRoleLook {
    int caption = 0;
    int action = 0;
    int fileType = 0;
    QString extension; // ".lxa", ".wav", ".lxu"
    bool typedName = false;
    bool userFolderOnly = false;
};
FileRoleLook FileRole_Look(FileRole role);

struct FileRow {
    QString Name;
    QString Date; // the day of the last change, as the user's format shows it
};

// The file clipboard of one opening: a full path and whether Paste moves or copies it.
struct FileClipboard {
    QString Path;
    int Mode = -1; // 0 move, 1 copy, -1 empty
    bool isEmpty() const { return Mode < 0 || Path.isEmpty(); }
    void clear() { *this = FileClipboard(); }
};

enum class FileOpResult { Done, Stopped, Failed };

class FileHandlerState {
public:
    // userFolder: the logged-in user's folder (absolute, '/' separated).
    FileHandlerState(FileRole role, const QString& userName, const QString& userFolder);

    FileRole role() const { return role_; }
    const FileRoleLook& look() const { return look_; }
    const QString& currentFolder() const { return current_; }
    const QStringList& history() const { return history_; }
    FileClipboard clipboard;

    // Where the dialog opens: the session's folder, or the user's folder where the role
    // may not leave it; the program's folder when that does not exist.
    QString startFolder(const QString& sessionFolder, const QString& programDir) const;
    // Whether the role may show this folder.
    bool folderAllowed(const QString& folder) const;
    // Moves to a folder; a refused one is told with LangText 969 and the user's folder
    // is shown instead. False when refused or gone.
    bool Folder_Change(const QString& folder);
    // The folder before the current one in this opening's history.
    void Folder_Back();
    // The parent of the current folder, where the role may go there.
    void Level_MoveHigher();

    // The files the role lists in the current folder, sorted by name. Links are left out.
    QList<FileRow> Files_LoadList() const;
    // The subfolders of the current folder, links left out.
    QStringList Folders_List() const;
    QString pathOf(const QString& name) const;
    bool fileExists(const QString& name) const;
    // A unit with a list of unknown words of its last test beside it.
    bool hasUnknownList(const QString& name) const;
    bool pasteEnabled() const;

    // The file management of the tool bar; each asks and tells through the interaction.
    FileOpResult Folder_Create();
    FileOpResult File_Delete(const QString& name);
    FileOpResult File_ReName(const QString& name);
    void File_Cut(const QString& name);
    void File_Copy(const QString& name);
    FileOpResult File_Paste();

private:
    FolderLimit limit() const;

    FileRole role_;
    FileRoleLook look_;
    QString userName_;
    QString userFolder_;
    QString current_;
    QStringList history_;
};
