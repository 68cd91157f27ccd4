#pragma once
// The file operations both programs' file dialogs offer (delete, rename, move, copy,
// create a folder), each bound to a folder limit. QDir and QFile only: no shell, and no
// link is followed, so a planted link can neither lead out of the limit nor be written
// through.

#include "frame/file_utils.h"

#include <QString>
#include <optional>

// Where a dialog may act. An empty user means no limit beyond the protection of other
// users' folders; otherwise every path must lie inside that user's folder.
struct FolderLimit {
    QString user;
    // The limit's own folder counts as inside only with allowTop.
    std::optional<SystemError> check(const QString& path, bool allowTop = false) const;
    bool allows(const QString& path, bool allowTop = false) const { return !check(path, allowTop); }
};

// Error #75 for a path that lies outside the limit or passes through a link.
SystemError FileOps_OutsideError();
// Error #75, "Path/File access error".
SystemError FileOps_AccessError();

// Whether names in this folder are compared without regard to case, asked of the file
// system at run time.
bool Folder_IgnoresCase(const QString& folder);
// True when the two paths name one file: the same text, one file reached two ways, or
// spellings that differ only in case on a file system that ignores case.
bool File_SamePlace(const QString& source, const QString& target);
// Deletes a file (or a link to nowhere) where it exists, read-only or not.
std::optional<SystemError> File_RemoveIfThere(const QString& path);
// Moves or copies source to target. An existing target is replaced by one rename, so
// whenever the operation stops, the target is the old file or the new one, never
// neither; a copy is written beside the target first.
std::optional<SystemError> File_ReplaceWith(const QString& source, const QString& target,
                                            bool move);
